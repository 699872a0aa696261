;; A small module for asyncify_waits.py: one wait, reached directly, through a table of
;; actions, and not reached through a table of another type or through the runtime's own
;; calls through pointers.
(module
  (type $action (func (param i32)))
  (type $test (func (param i32) (result i32)))
  (import "env" "sleep" (func $Sleep_or_wake (param f64)))
  (import "env" "clock" (func $emscripten_get_now (result f64)))
  (table 4 4 funcref)
  (elem (i32.const 0) $Say $Is_open $new_handler $Run_list)
  (func $Idle_until (call $Sleep_or_wake (call $emscripten_get_now)))
  (func $Box\28char\20const*\29 (param i32) (call $Idle_until))
  (func $Box\28char\20const*\2c\20int\29 (param i32) (param i32) (call $Idle_until))
  (func $Say (param i32) (call $Box\28char\20const*\29 (local.get 0)))
  (func $Is_open (param i32) (result i32) (local.get 0))
  (func $new_handler (param i32))
  ;; an action list runs its actions through the table: it can wait
  (func $Run_list (param i32) (call_indirect (type $action) (local.get 0) (i32.const 0)))
  (func $Do_action (param i32) (call $Run_list (local.get 0)))
  ;; a test through the table: no function of its type waits
  (func $Check (param i32) (result i32) (call_indirect (type $test) (local.get 0) (i32.const 1)))
  ;; the allocator's new handler has the actions' type, but the runtime's calls reach no wait
  (func $operator\20new\28unsigned\20long\29 (param i32) (result i32)
    (call_indirect (type $action) (local.get 0) (i32.const 2)) (local.get 0))
  (func $Make_frame (param i32) (result i32) (call $operator\20new\28unsigned\20long\29 (local.get 0)))
  (func $main (result i32)
    (call $Do_action (i32.const 0))
    (drop (call $Check (i32.const 0)))
    (call $Make_frame (i32.const 8))))
