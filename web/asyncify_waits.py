#!/usr/bin/env python3
# The functions of the browser build that can reach one of its waits (a call out to the page
# that Asyncify lets give the browser its turn), for Asyncify to instrument those alone: read
# from a link of the same game (the survey), whose WebAssembly keeps its function names, and
# from what Asyncify said of that link (the waits: "X is an import that can change the state").
# Writes one name a line, as emscripten's ASYNCIFY_ONLY reads them.
#   asyncify_waits.py SURVEY_WASM ASYNCIFY_ADVICE OUT_LIST
#
# A function can reach a wait if it calls one, or calls a function that can, directly or through
# a function pointer. Asyncify alone either instruments every function with a call through a
# pointer (most of the game, several times slower) or none; here a call through a pointer is
# taken to reach every function of the table with the same WebAssembly type. Calls through
# pointers inside the C and C++ runtime and FreeType reach only their own routines, or, for a
# sort, the game's comparators, none of which waits (runtime_without_waits below): without that,
# every allocation (the new handler's call) would count as one that can wait.
import fnmatch
import re
import subprocess
import sys

# Functions whose calls through pointers never reach a wait: the allocator's new handler, the C
# streams' read, write, seek and close hooks, printf's output, sorts' comparators, the exit
# handlers, FreeType's modules, streams and memory hooks, the file system's shared pointers.
runtime_without_waits = [
    'operator new*', 'operator delete*', 'malloc', 'free', 'dlmalloc', 'dlfree',
    '__stdio_*', '__stdout_write', '__towrite', '__overflow', '__fwritex', 'fwrite', 'fputs',
    'fputc', 'puts', 'fflush', 'fclose', 'fread', 'fseek', '__fseeko*',
    'printf_core', '__vfprintf_internal', 'vfiprintf', 'fiprintf', 'iprintf', 'snprintf',
    'vsnprintf', 'fmt_fp', 'out', 'pad',
    'qsort', 'sift', 'trinkle', 'std::__2::__sort*', 'void std::__2::__sort*',
    'void std::__2::__stable_sort*', 'void std::__2::__inplace_merge*',
    '__funcs_on_exit', '__stdio_exit', 'exit',
    'FT_*', 'ft_*', 'FNT_*', 'fnt_*', 'raccess_*', 'open_face*', 'close_file', 'destroy_face',
    'IsMacResource', 'byn-split-outlined-A$FT_*', 'byn-split-outlined-A$ft_*',
    'std::__2::__fs::*', 'std::__2::__shared_weak_count::*', 'std::__2::shared_ptr<*',
]

function_line = re.compile(r'^ \(func \$(\S+)(.*)$')
import_line = re.compile(r'^ \(import "[^"]*" "[^"]*" \(func \$(\S+)(.*)\)\)$')
direct_call = re.compile(r'\(call \$([^\s)]+)')
pointer_call = re.compile(r'\(call_indirect (?:\$\S+ )?\(type \$([^\s)]+)\)')
type_line = re.compile(r'^ \(type \$(\S+) \(func(.*)\)\)$')


def Unescaped(name):
    """The name as the program's source spells it (the text format writes \\28 for "(")."""
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def Signature(rest):
    """(params, results) of a function's header line in the text format."""
    params = tuple(re.findall(r'\(param (?:\$\S+ )?([a-z0-9 ]+)\)', rest))
    results = tuple(re.findall(r'\(result ([a-z0-9 ]+)\)', rest))
    return tuple(' '.join(params).split()), tuple(' '.join(results).split())


def Read_module(wasm):
    text = subprocess.run(['wasm-dis', wasm], check=True, capture_output=True, text=True).stdout
    types, signature, calls, pointer_calls, table = {}, {}, {}, {}, []
    current = None
    for line in text.splitlines():
        if line.startswith(' (type '):
            m = type_line.match(line)
            if m:
                types[m.group(1)] = Signature(m.group(2))
            continue
        if line.startswith(' (import '):
            m = import_line.match(line)
            if m:
                signature[m.group(1)] = Signature(m.group(2))
                calls[m.group(1)], pointer_calls[m.group(1)] = set(), set()
            continue
        if line.startswith(' (elem '):
            table = [n.rstrip(')')[1:] for n in line.split(')', 1)[1].split() if n.startswith('$')]
            current = None
            continue
        m = function_line.match(line)
        if m:
            current = m.group(1)
            signature[current] = Signature(m.group(2))
            calls[current], pointer_calls[current] = set(), set()
            continue
        if current is None:
            continue
        calls[current].update(direct_call.findall(line))
        pointer_calls[current].update(types[t] for t in pointer_call.findall(line))
    return signature, calls, pointer_calls, table


def Waiting_imports(advice):
    said = re.compile(r'\[asyncify\] (\S+) is an import that can change the state')
    with open(advice) as f:
        return {m.group(1) for m in map(said.search, f) if m}


def Reaching_waits(signature, calls, pointer_calls, table, waits):
    exempt = {n for n in calls if any(fnmatch.fnmatchcase(Unescaped(n), p)
                                      for p in runtime_without_waits)}
    reaching = set(waits)
    changed = True
    while changed:
        changed = False
        waiting_types = {signature[f] for f in table if f in reaching}
        for name in calls:
            if name in reaching:
                continue
            if calls[name] & reaching or (name not in exempt and pointer_calls[name] & waiting_types):
                reaching.add(name)
                changed = True
    return reaching - waits


def Wildcard(pattern):
    return re.compile('.*'.join(map(re.escape, pattern.split('*'))) + r'\Z', re.DOTALL)


def Without_covered(names):
    """The names less those another name of the list matches as a pattern ("char const*" holds
    Asyncify's wildcard): those are instrumented all the same, and Asyncify warns of a pattern
    whose functions another pattern took first."""
    kept = sorted(names)
    patterns = {n: Wildcard(n) for n in kept}
    removed = True
    while removed:
        removed = False
        for name in kept:
            if any(patterns[k].match(name) for k in kept if k != name):
                kept.remove(name)
                removed = True
                break
    return kept


def main():
    wasm, advice, out = sys.argv[1:4]
    signature, calls, pointer_calls, table = Read_module(wasm)
    waits = Waiting_imports(advice) & set(calls)
    if not waits:
        sys.exit(f'asyncify_waits.py: {advice} names no wait among the imports of {wasm}')
    names = Without_covered(Reaching_waits(signature, calls, pointer_calls, table, waits))
    with open(out, 'w') as f:
        f.writelines(Unescaped(n) + '\n' for n in names)


main()
