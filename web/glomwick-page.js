// The page around the game: loading status, the picture scaled to the window, the text
// screen, sound through Web Audio, fullscreen, the function-key buttons, the saved games'
// export and import, and the service worker that keeps the site for playing offline. The
// game's browser backend (src/platform/web/) calls Module.glomwickPage; glomwick-touch.js adds
// the touch page's part to it.
'use strict';

(function () {
  const width = 320, height = 200;
  const shownHeight = 240;  // 320 x 200 shown in the 4:3 shape of the monitor
  const dataDirectory = '/game';   // the game's data, packed into glomwick.data
  const saveDirectory = '/saves';  // the saved games, kept in the browser's IndexedDB
  const savedGameName = /^QBX([0-7])\.sav$/i;
  const savedGameSize = 3733;

  const screen = document.getElementById('screen');
  const canvas = document.getElementById('canvas');
  const text = document.getElementById('text');
  const status = document.getElementById('status');
  const paused = document.getElementById('paused');
  const notice = document.getElementById('notice');
  const noticeMs = 2000;
  const volumeSetting = 'glomwick-volume';
  let noticeTimer = null;
  const message = document.getElementById('message');
  const query = new URLSearchParams(location.search);

  // The picture as the game drew it, 320 x 200; the canvas on view is a whole multiple of it.
  const picture = document.createElement('canvas');
  picture.width = width;
  picture.height = height;
  const pictureContext = picture.getContext('2d');
  const shownContext = canvas.getContext('2d', { alpha: false });
  let pictures = 0;

  function fit() {
    const area = screen.getBoundingClientRect();
    const scale = Math.min(area.width / width, area.height / shownHeight);
    const cssWidth = Math.max(1, Math.floor(width * scale));
    const cssHeight = Math.max(1, Math.floor(shownHeight * scale));
    canvas.style.width = cssWidth + 'px';
    canvas.style.height = cssHeight + 'px';
    const ratio = window.devicePixelRatio || 1;
    canvas.width = width * Math.max(1, Math.floor(cssWidth * ratio / width));
    canvas.height = height * Math.max(1, Math.floor(cssHeight * ratio / height));
    present();
  }

  function present() {
    shownContext.imageSmoothingEnabled = false;
    shownContext.drawImage(picture, 0, 0, canvas.width, canvas.height);
  }

  function say(line) {
    message.textContent = line;
  }

  // Sound starts with the first key press or click: browsers allow it no sooner.
  const tone = { frequency: 440, level: 0 };
  let audio = null, oscillator = null, gain = null;
  const rampSeconds = 0.0008;  // a gate ramp of about 2.5 ms (three time constants)

  function startSound() {
    if (audio) {
      if (audio.state === 'suspended') audio.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    gain = audio.createGain();
    gain.gain.value = 0;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
    applyTone();
  }

  function applyTone() {
    if (!audio) return;
    const now = audio.currentTime;
    oscillator.frequency.setValueAtTime(tone.frequency, now);
    gain.gain.setTargetAtTime(tone.level, now, rampSeconds);
  }

  // A touch counts as the player's gesture only once it ends; the phone's keyboard may type
  // into the text field without any key event.
  for (const gesture of ['keydown', 'pointerdown', 'pointerup', 'touchend', 'input']) {
    window.addEventListener(gesture, startSound, true);
  }

  // A key pressed for the player (a button, the touch page's text field), as the keyboard
  // would press it.
  function pressKey(key) {
    window.dispatchEvent(new KeyboardEvent('keydown', { key, code: key, bubbles: true }));
  }

  // The game's waits: a timer, ended early by a key press.
  let waking = null;
  const zeroWait = new MessageChannel();  // a turn for the browser without a timer's delay
  let zeroWaitDone = null;
  zeroWait.port1.onmessage = () => { const done = zeroWaitDone; zeroWaitDone = null; if (done) done(); };

  function fullscreenElement() {
    return document.fullscreenElement || document.webkitFullscreenElement;
  }

  function toggleFullscreen() {
    if (fullscreenElement()) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      const request = screen.requestFullscreen || screen.webkitRequestFullscreen;
      if (request) Promise.resolve(request.call(screen)).catch(() => say('The browser refused fullscreen.'));
    }
  }

  // Saved games: the game keeps its slots in a folder of their own, which emscripten's IDBFS
  // mirrors in the browser's IndexedDB. A slot the game writes counts as saved once the page
  // has stored the folder there (storeSaves, which the game waits for); the page fills the
  // folder from storage before the game starts and stores what it imports.
  // Hardened: the runtime's own sync behind fsync loses a failed write's error (the save was
  // told saved and gone after a reload) and waits forever on a transaction that aborts (a full
  // quota froze the game in the save dialog). The page syncs the folder itself, a transaction's
  // abort or a sync past its deadline counting as a failure, and the runtime's fsync does not
  // touch IndexedDB.
  const storeDeadlineMs = 10000;
  let savesMount = null;   // the save folder's IDBFS mount, null while the slots are in memory only
  let storing = null;      // ends the sync in progress with an error

  // Ends the sync in progress when a transaction of the saves' database aborts.
  function watchAborts(database) {
    const open = database.transaction.bind(database);
    database.transaction = (...args) => {
      const transaction = open(...args);
      transaction.addEventListener('abort', () => {
        if (storing) storing(transaction.error || 'the browser aborted the storing');
      });
      return transaction;
    };
  }

  // Syncs the save folder with IndexedDB (from it when `populate`); resolves with the error, or
  // null.
  function syncSaves(populate) {
    return new Promise((resolve) => {
      let timer = null;
      const finish = (error) => {
        if (storing !== finish) return;
        storing = null;
        clearTimeout(timer);
        resolve(error || null);
      };
      storing = finish;
      timer = setTimeout(() => finish('the browser took too long'), storeDeadlineMs);
      try {
        IDBFS.syncfs(savesMount, populate, finish);
      } catch (error) {
        finish(error);
      }
    });
  }

  // Stores the save folder in IndexedDB, after any storing still under way; resolves with
  // whether the browser has it (true where the slots are kept in memory only).
  function storeSaves() {
    const done = page.stored.then(() => savesMount ? syncSaves(false) : null).then((error) => {
      if (error) say('The browser did not keep the saved games: ' + error);
      return !error;
    });
    page.stored = done;
    return done;
  }

  function loadStoredSaves() {
    FS.mkdirTree(saveDirectory);
    // Hardened: a browser without IndexedDB (some private modes) starts the game all the same,
    // its slots in memory: IDBFS would stop the whole page on its missing storage.
    if (!window.indexedDB) {
      say('This browser keeps no saved games for the page: they last until it is closed.');
      return;
    }
    savesMount = FS.mount(IDBFS, {}, saveDirectory).mount;
    addRunDependency('saved games');
    syncSaves(true).then((error) => {
      if (error) {
        // Without storage (a private window, a page opened from a file) the slots last as long
        // as the page.
        FS.unmount(saveDirectory);
        savesMount = null;
        say('This browser keeps no saved games for the page: they last until it is closed.');
      } else {
        watchAborts(IDBFS.dbs[savesMount.mountpoint]);
        savesMount.type = Object.assign({}, IDBFS, { syncfs: (mount, populate, callback) => callback(null) });
      }
      removeRunDependency('saved games');
    });
  }

  function savedGames() {
    return FS.readdir(saveDirectory).filter((name) => savedGameName.test(name)).sort();
  }

  function exportSaves() {
    const names = savedGames();
    if (names.length === 0) return say('No saved games yet.');
    for (const name of names) {
      const bytes = FS.readFile(saveDirectory + '/' + name);
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
      link.download = name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    }
    say('Exported ' + names.join(', ') + '.');
  }

  // Files named as the desktop names its slots (a browser's " (1)" of a second download
  // allowed) and of a saved game's size go into their slots; the game checks the rest.
  // Hardened: the name and the size are checked before a file is read (a file of a gigabyte was
  // read whole, into memory, before it was refused), and only a slot's own name is taken, whole
  // (any name ending in one, "evilQBX3.sav", went into that slot).
  async function importSaves(files) {
    const taken = [], refused = [];
    for (const file of files) {
      const match = savedGameName.exec(file.name.replace(/ \(\d+\)(?=\.sav$)/i, ''));
      const bytes = match && file.size === savedGameSize ? new Uint8Array(await file.arrayBuffer()) : null;
      if (!bytes || bytes.length !== savedGameSize) {
        refused.push(file.name);
        continue;
      }
      const name = 'QBX' + match[1] + '.sav';
      FS.writeFile(saveDirectory + '/' + name, bytes);
      taken.push(name);
    }
    let line = taken.length ? 'Imported ' + taken.join(', ') + '.' : '';
    if (refused.length) {
      line += ' Not a saved game (QBX0.sav .. QBX7.sav, ' + savedGameSize + ' bytes): ' + refused.join(', ') + '.';
    }
    say(line.trim());
    if (taken.length) storeSaves();
  }

  // The service worker (service-worker.js) keeps the site's files, so that the game starts with
  // no network after the first visit; registered once the game shows, so as not to slow its
  // first load. A worker of a newer build installs beside the game in play and waits; at the
  // next visit the page, before the game starts, has it take over and starts again from its
  // files (a game in play keeps the files it started with).
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('service-worker.js')
      .catch((error) => console.warn('No service worker: ' + error));
  }
  if ('serviceWorker' in navigator) {
    const controlled = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (controlled && pictures === 0) location.reload();
    });
    navigator.serviceWorker.getRegistration().then((registration) => {
      if (registration && registration.waiting) registration.waiting.postMessage('take over');
    }, () => {});
  }

  let textMode = false, printedBeforeBoss = null;
  function showText(on) {
    screen.classList.toggle('text-mode', on);
    text.hidden = !on;
  }

  // The game's folders are the page's: it finds its data and keeps its saves where told.
  function gameArguments() {
    const args = ['--data-dir=' + dataDirectory, '--save-dir=' + saveDirectory];
    let volume = null;
    try { volume = localStorage.getItem(volumeSetting); } catch { /* no storage */ }
    if (volume !== null && /^\d{1,3}$/.test(volume) && +volume <= 100) args.push('--volume=' + volume);
    if (query.has('demo')) args.push(document.body.dataset.switchWord);
    if (query.has('fast')) args.push('--fast');
    return args;
  }

  const page = {
    showPicture(pixels) {
      pictureContext.putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
      present();
      if (pictures++ === 0) {
        status.textContent = '';
        page.firstPictureMs = performance.now();
        keepForOffline();
      }
    },
    // The text screen (what the game printed) instead of the picture, or the picture again.
    showPaused(on) {
      paused.hidden = !on;
    },
    // The volume keys: said for a moment, and kept for the next visit.
    volumeChanged(volume) {
      notice.textContent = 'Volume ' + volume;
      notice.hidden = false;
      clearTimeout(noticeTimer);
      noticeTimer = setTimeout(() => { notice.hidden = true; }, noticeMs);
      try { localStorage.setItem(volumeSetting, String(volume)); } catch { /* no storage */ }
    },
    showTextScreen(on) {
      textMode = on;
      showText(on);
    },
    // The boss key's plain screen over whatever is on view; what the text screen held comes
    // back with it.
    showBossScreen(on) {
      if (on) {
        printedBeforeBoss = text.textContent;
        text.textContent = 'Press any key to return.\n';
        showText(true);
      } else {
        if (printedBeforeBoss !== null) text.textContent = printedBeforeBoss;
        printedBeforeBoss = null;
        showText(textMode);
      }
    },
    setTone(frequency, level) {
      tone.frequency = frequency;
      tone.level = level;
      applyTone();
    },
    sleep(ms) {
      return new Promise((resolve) => {
        if (ms <= 0) {
          zeroWaitDone = resolve;
          zeroWait.port2.postMessage(0);
          return;
        }
        const timer = setTimeout(() => { waking = null; resolve(); }, ms);
        waking = () => { clearTimeout(timer); resolve(); };
      });
    },
    wake() {
      const done = waking;
      waking = null;
      if (done) done();
    },
    toggleFullscreen,
    pressKey,
    // The touch page's part (glomwick-touch.js) replaces these: the words the game may suggest,
    // the line it is typing, the texts it shows.
    offerWords() {},
    lineTyped() {},
    textShown() {},
    storeSaves,
    stored: Promise.resolve(),  // settles once the last saved or imported game is in the browser's storage
    picture() {
      return pictureContext.getImageData(0, 0, width, height);
    },
    // The audio's state ('running' once started) and the tone it plays; for tests.
    sound() {
      return { state: audio ? audio.state : null, frequency: tone.frequency, level: tone.level };
    },
    printed: [],
    exitStatus: null,
    firstPictureMs: null,
  };

  function print(line) {
    page.printed.push(line);
    text.textContent += line + '\n';
    console.log(line);
  }

  // The runtime's progress lines ("Downloading data... (received/total)") as the page says them.
  function loadingLine(line) {
    const progress = /\((\d+)\/(\d+)\)/.exec(line || '');
    if (progress && +progress[2] > 0) {
      const kB = (bytes) => Math.round(bytes / 1024);
      return `Loading the game\u2019s data: ${kB(progress[1])} of ${kB(progress[2])} kB`;
    }
    return line ? 'Loading\u2026' : 'Starting\u2026';
  }

  window.Module = {
    canvas,
    arguments: gameArguments(),
    print,
    printErr: (line) => console.warn(line),
    setStatus: (line) => { if (pictures === 0) status.textContent = loadingLine(line); },
    // The saved games are read from the browser's storage while the game's code and data load.
    preInit: [loadStoredSaves],
    onExit: (code) => {
      page.exitStatus = code;
      page.showTextScreen(true);
      text.textContent += '\n[The game has ended. Reload the page to play again.]\n';
    },
    glomwickPage: page,
  };

  // The game's exit unwinds the runtime with an exception that has done its work by then.
  const isExit = (error) => error && error.name === 'ExitStatus';
  window.addEventListener('error', (e) => { if (isExit(e.error)) e.preventDefault(); });
  window.addEventListener('unhandledrejection', (e) => { if (isExit(e.reason)) e.preventDefault(); });

  // The right button's click is the game's (it lists what the hero carries), not a menu's.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  document.getElementById('fullscreen').addEventListener('click', (e) => { e.currentTarget.blur(); toggleFullscreen(); });
  for (const button of document.querySelectorAll('#function-keys button')) {
    button.addEventListener('click', () => {
      button.blur();
      pressKey(button.dataset.key);
    });
  }
  document.getElementById('export').addEventListener('click', (e) => { e.currentTarget.blur(); exportSaves(); });
  // The list of chosen files empties when the input is cleared for the next choice: keep a copy.
  document.getElementById('import').addEventListener('change', (e) => {
    importSaves(Array.from(e.target.files));
    e.target.value = '';
  });
  // Fitted at the first frame, with the page laid out once, rather than by a layout forced
  // while the page still loads (which held the game's start back by a few milliseconds).
  requestAnimationFrame(fit);
})();
