// The touch page (a phone, a tablet): a text field that opens the phone's keyboard and mirrors
// the game's line, a row of words at hand from the game's vocabulary, taps and long presses on
// the picture as the mouse's clicks, named buttons for the function keys and optional arrows.
// Shown where the primary pointer is coarse (or with ?touch); the desktop page is unchanged.
'use strict';

(function () {
  const page = Module.glomwickPage;
  const body = document.body;
  const canvas = document.getElementById('canvas');
  const field = document.getElementById('line');
  const suggestions = document.getElementById('suggestions');
  const arrows = document.getElementById('arrows');
  const showArrows = document.getElementById('show-arrows');
  const width = 320, height = 200;
  const promptRowTop = height - 8;  // the picture's last text row: the prompt
  const longPressMs = 500;
  const tapSlop = 12;               // CSS pixels a finger may move and still tap
  const suggestionLimit = 8;
  const metSetting = 'glomwick-met-words';

  const touch = new URLSearchParams(location.search).has('touch') ||
                window.matchMedia('(pointer: coarse)').matches;
  if (touch) {
    body.classList.add('touch');
    document.getElementById('touch').hidden = false;
    window.dispatchEvent(new Event('resize'));  // the picture fits its new place
  }

  // ---------------------------------------------------------------------------------------
  // The text field. What the player types in it reaches the game as keys: from where the new
  // text departs from the old, Backspace for each character after it and then the new ones. A
  // physical keyboard's keys go to the game directly (the game keeps them from the field). Once
  // the game has taken every key, the field shows the game's own line, which is what Enter
  // runs: the 38-character limit, F3's recall and a box that took a key are all in it.

  let sent = '';           // the field's text as the game will have it once it has every key
  let command = true;      // the game types a command (else an answer or a description)
  let composing = false;   // the phone's keyboard is composing a word in the field

  function sendText(text) {
    for (const c of text) {
      if (c >= ' ' && c <= '~') page.pressKey(c);
    }
  }

  field.addEventListener('input', () => {
    const now = field.value;
    let same = 0;
    while (same < sent.length && same < now.length && sent[same] === now[same]) ++same;
    for (let i = same; i < sent.length; ++i) page.pressKey('Backspace');
    sendText(now.slice(same));
    sent = now;
    suggest();
  });
  field.addEventListener('compositionstart', () => { composing = true; });
  field.addEventListener('compositionend', () => { composing = false; });
  // Enter or Go on the phone's keyboard, or the Enter button.
  keepFocus(document.getElementById('enter'));
  document.getElementById('typing').addEventListener('submit', (e) => {
    e.preventDefault();
    page.pressKey('Enter');
  });

  function followGame(line) {
    if (composing || field.value === line) return;
    field.value = line;
    sent = line;
    if (document.activeElement === field) field.setSelectionRange(line.length, line.length);
  }

  // ---------------------------------------------------------------------------------------
  // Words at hand: those that begin with the word being typed, the verbs first. A noun is
  // offered only once a text the game showed has named it (here or on an earlier visit), so
  // that no suggestion gives a puzzle away.

  let verbs = [], nouns = [];
  const met = new Set();
  try {
    for (const word of JSON.parse(localStorage.getItem(metSetting) || '[]')) met.add(word);
  } catch { /* no storage, or not ours */ }

  const wordPattern = (word) => new RegExp('(^|[^a-z])' + word.replace(/ /g, '\\s+') + '(e?s)?(?![a-z])');
  // The nouns not met yet, each with its pattern, made once, and its first word, which a text
  // that names it must hold: most texts are passed over without a pattern being tried.
  let unmetPatterns = [];

  function wordsFor(line) {
    const typed = /[a-z]+$/.exec(line.toLowerCase());
    if (!command || !typed) return [];
    const start = typed[0];
    const offered = verbs.filter((w) => w.startsWith(start))
      .concat(nouns.filter((w) => met.has(w) && w.startsWith(start)));
    return offered.slice(0, suggestionLimit).map((word) => ({ word, rest: word.slice(start.length) }));
  }

  function suggest() {
    suggestions.replaceChildren();
    for (const { word, rest } of wordsFor(field.value)) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = word;
      keepFocus(button);
      button.addEventListener('click', () => {
        sendText(rest + ' ');
        field.value = sent = field.value + rest + ' ';
        suggest();
      });
      suggestions.append(button);
    }
  }

  // A button pressed while the player types leaves the keyboard open.
  function keepFocus(button) {
    button.addEventListener('mousedown', (e) => e.preventDefault());
  }

  Object.assign(page, {
    offerWords(verbList, nounList) {
      verbs = verbList.filter(Boolean);
      nouns = nounList.filter(Boolean);
      unmetPatterns = nouns.filter((noun) => !met.has(noun))
        .map((noun) => ({ noun, first: noun.split(' ')[0], pattern: wordPattern(noun) }));
    },
    line: '',  // the game's line as it last told it
    lineTyped(line, isCommand) {
      page.line = line;
      command = isCommand;
      if (!touch) return;  // the field and its row of words are the touch page's alone
      followGame(line);
      suggest();
    },
    textShown(text) {
      const lowered = text.toLowerCase();
      let added = false;
      for (const { noun, first, pattern } of unmetPatterns) {
        if (lowered.includes(first) && pattern.test(lowered)) {
          met.add(noun);
          added = true;
        }
      }
      if (!added) return;
      unmetPatterns = unmetPatterns.filter(({ noun }) => !met.has(noun));
      try { localStorage.setItem(metSetting, JSON.stringify([...met])); } catch { /* no storage */ }
    },
    // What the row offers for `line` at the prompt; for tests.
    suggestionsFor(line) {
      return wordsFor(line).map((s) => s.word);
    },
  });

  // ---------------------------------------------------------------------------------------
  // The picture by touch: a tap is the mouse's left click (it walks, closes a box), a long
  // press its right one (it lists what the hero carries); a tap on the prompt row opens the
  // keyboard. They reach the game as the mouse's presses do, through the same handler.

  let press = null;

  function click(x, y, button) {
    canvas.dispatchEvent(new MouseEvent('mousedown', { clientX: x, clientY: y, button, bubbles: true }));
  }

  function onPromptRow(y) {
    const shown = canvas.getBoundingClientRect();
    return y >= shown.top + shown.height * promptRowTop / height && y < shown.bottom;
  }

  canvas.addEventListener('touchstart', (e) => {
    e.preventDefault();  // no mouse events after it, no zoom, the field keeps the focus
    if (e.touches.length !== 1) {
      if (press) clearTimeout(press.timer);
      press = null;
      return;
    }
    const t = e.changedTouches[0];
    press = { x: t.clientX, y: t.clientY, long: false };
    press.timer = setTimeout(() => {
      if (!press) return;
      press.long = true;
      click(press.x, press.y, 2);
    }, longPressMs);
  }, { passive: false });

  canvas.addEventListener('touchmove', (e) => {
    const t = e.changedTouches[0];
    if (press && Math.hypot(t.clientX - press.x, t.clientY - press.y) > tapSlop) {
      clearTimeout(press.timer);
      press = null;
    }
  }, { passive: true });

  canvas.addEventListener('touchend', (e) => {
    e.preventDefault();
    if (!press) return;
    clearTimeout(press.timer);
    const { x, y, long } = press;
    press = null;
    if (long) return;
    if (!document.getElementById('paused').hidden) {
      page.pressKey('Pause');  // a tap ends the pause, as a key does
    } else if (onPromptRow(y)) {
      field.focus();
    } else {
      click(x, y, 0);
    }
  }, { passive: false });

  canvas.addEventListener('touchcancel', () => {
    if (press) clearTimeout(press.timer);
    press = null;
  });

  // ---------------------------------------------------------------------------------------
  // The buttons: the function keys by name, the Pause key, and the arrows of the cursor pad.

  for (const button of document.querySelectorAll('#touch-keys button[data-key], #arrows button')) {
    keepFocus(button);
    button.addEventListener('click', () => page.pressKey(button.dataset.key));
  }
  keepFocus(showArrows);
  showArrows.addEventListener('click', () => {
    arrows.hidden = !arrows.hidden;
    showArrows.setAttribute('aria-pressed', String(!arrows.hidden));
    window.dispatchEvent(new Event('resize'));
  });
})();
