// The game's page in a real browser (Debian's Chromium, headless, driven over the DevTools
// protocol): the house comes up, "look" shows its answer box exactly as the engine draws it,
// the demo plays to the end with the native game's final picture and quit lines, and a game
// saved in slot 0 survives a reload and restores with the hero where he was. Prints the page's
// figures on the way: what it transfers (compressed), how soon the house shows, the tab's idle
// cost.
//   node page_test.mjs SITE_DIR REFERENCE_DIR SHOT_DIR
// REFERENCE_DIR holds what the native engine drew (run.sh makes it): house.ppm, box.ppm,
// box.txt ("X Y W H"), final.ppm and quit.txt of the demo, and lab-machine-running.sav (a save
// of an earlier build, from tests/saved-games).
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from './site_server.mjs';

const [siteDir, referenceDir, shotDir] = process.argv.slice(2);
const width = 320, height = 200;
const statusRegion = { x: 0, y: 0, w: width, h: 8 };
const lightningBlue = [0x00, 0x00, 0xaa];  // the house's lightning turns colour 0 this blue

let failures = 0, passes = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) ++passes; else ++failures;
  return ok;
}

// ---------------------------------------------------------------------------------------------
// A static server like any a publisher would use: gzip when the browser accepts it. What the
// service worker fetches for its cache (fresh copies, 'no-cache') is not the page's load.

let sentBytes = 0;
// The service worker's version as a later build would have it; null: the built one.
let laterWorkerVersion = null;
const { server, origin } = await serveSite(siteDir, {
  gzip: true,
  rewrite: (name, body) => laterWorkerVersion && name === '/service-worker.js'
    ? Buffer.from(body.toString('utf8').replace(/const version = '[0-9a-f]+'/, `const version = '${laterWorkerVersion}'`))
    : body,
  sent: (request, bytes) => { if (request.headers.pragma !== 'no-cache') sentBytes += bytes; },
});

// ---------------------------------------------------------------------------------------------
// Pictures: binary PPM files of 320 x 200 from the engine, the page's picture as RGBA.

function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header || +header[1] !== width || +header[2] !== height) throw new Error(`${file}: not a 320x200 PPM`);
  return bytes.subarray(header[0].length);
}

function reference(name) {
  return readPpm(path.join(referenceDir, name));
}

// Pixels of `region` that differ between the page's picture (RGBA) and the engine's (RGB), the
// lightning's blue counted as black in both.
function differingPixels(rgba, rgb, region) {
  const blackened = (r, g, b) => (r === lightningBlue[0] && g === lightningBlue[1] && b === lightningBlue[2]
                                  ? [0, 0, 0] : [r, g, b]);
  let differing = 0;
  for (let y = region.y; y < region.y + region.h; ++y) {
    for (let x = region.x; x < region.x + region.w; ++x) {
      const i = y * width + x;
      const a = blackened(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]);
      const b = blackened(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
      if (a[0] !== b[0] || a[1] !== b[1] || a[2] !== b[2]) ++differing;
    }
  }
  return differing;
}

async function picture(page) {
  const data = await page.evaluate(() => {
    const bytes = Module.glomwickPage.picture().data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return btoa(text);
  });
  return Buffer.from(data, 'base64');
}

// Polls the page's picture until `region` shows what the engine drew; false after `seconds`.
// A page that starts again on its own (as it does when a later build's worker takes over) has
// no picture for a moment: that is not yet, not a failure.
async function waitForPicture(page, expected, region, seconds) {
  const deadline = Date.now() + seconds * 1000;
  let lastError = null;
  while (Date.now() < deadline) {
    try {
      if (differingPixels(await picture(page), expected, region) === 0) return true;
    } catch (error) {
      lastError = error;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  if (lastError) console.log(`no picture: ${lastError.message}`);
  return false;
}

// Processor seconds used so far by the browser and every process under it (Linux's /proc).
function browserCpuSeconds() {
  const ticksPerSecond = 100;  // USER_HZ
  const stats = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const fields = fs.readFileSync(`/proc/${entry}/stat`, 'utf8').replace(/^.*\) /, '').split(' ');
      stats.push({ pid: +entry, parent: +fields[1], ticks: +fields[11] + +fields[12] });
    } catch { /* the process has ended */ }
  }
  const family = new Set([browser.process().pid]);
  for (let grown = true; grown;) {
    grown = false;
    for (const s of stats) if (!family.has(s.pid) && family.has(s.parent)) { family.add(s.pid); grown = true; }
  }
  return stats.filter((s) => family.has(s.pid)).reduce((sum, s) => sum + s.ticks, 0) / ticksPerSecond;
}

// The hero (the first object of a saved game, at byte 31) stands at x, y: bytes 38 and 40 of it.
function heroAt(bytes) {
  const view = Buffer.from(bytes);
  return { x: view.readInt16LE(31 + 38), y: view.readInt16LE(31 + 40) };
}

// Polls the page's picture until `region` differs from what the engine drew; false after
// `seconds`.
async function waitForDifference(page, rgb, region, seconds = 10) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (differingPixels(await picture(page), rgb, region) !== 0) return true;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return false;
}

// The title rows of the save and restore panel, which tell what the panel asks.
const titleRegion = { x: 56, y: 40, w: 208, h: 24 };

// Polls the page's picture until `region` differs from `before`, a picture taken before the key
// or tap that changes it (taken after, it may already show the change); false after `seconds`.
async function waitForTitleChange(page, before, seconds = 10, region = titleRegion) {
  const rgb = before.filter((_, i) => i % 4 !== 3);
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (differingPixels(await picture(page), rgb, region) !== 0) return true;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return false;
}

// Slot 0's saved game as the browser's IndexedDB holds it (IDBFS's database of the page's save
// folder), or null.
function storedSlot0(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const opening = indexedDB.open('/saves');
    opening.onerror = () => resolve(null);
    opening.onsuccess = () => {
      const reading = opening.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/saves/QBX0.sav');
      reading.onerror = () => resolve(null);
      reading.onsuccess = () => resolve(reading.result && reading.result.contents
                                         ? Array.from(reading.result.contents) : null);
    };
  }));
}

// Saves the game in slot 0 through the command "save" and returns the slot's bytes once the
// browser has stored them (null when something did not come up).
async function saveInSlot(page, description) {
  const before = await picture(page);
  await page.keyboard.type('save');
  await page.keyboard.press('Enter');
  if (!await waitForTitleChange(page, before)) return null;  // the slots
  const slots = await picture(page);
  await page.keyboard.press('Enter');
  if (!await waitForTitleChange(page, slots)) return null;  // the description
  await page.keyboard.type(description);
  await page.keyboard.press('Enter');
  const deadline = Date.now() + 10000;
  while (Date.now() < deadline) {
    const stored = await storedSlot0(page);
    // The slot's description (from byte 4) tells this game from one saved there before.
    if (stored && stored.length === 3733 &&
        Buffer.from(stored).toString('latin1', 4, 4 + description.length) === description) {
      const now = await page.evaluate(() => Array.from(FS.readFile('/saves/QBX0.sav')));
      if (Buffer.from(now).equals(Buffer.from(stored))) return Buffer.from(stored);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return null;
}

async function shoot(page, name) {
  await page.screenshot({ path: path.join(shotDir, name) });
}

// ---------------------------------------------------------------------------------------------

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // Chromium's sandbox refuses to start as root; any other user keeps it.
  args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
         '--autoplay-policy=no-user-gesture-required', '--window-size=1000,820'],
  defaultViewport: { width: 1000, height: 820 },
});

async function openPage(query) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') console.log(`page ${message.type()}: ${message.text()}`);
  });
  await page.goto(`${origin}/${query}`, { waitUntil: 'load' });
  return page;
}

// ---------------------------------------------------------------------------------------------
// The touch page: typing through the text field, the words at hand, taps and long presses on
// the picture, the named buttons, the layout of both orientations, and the game offline.

const portrait = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const landscape = { ...portrait, width: 844, height: 390 };
// Nouns of the screens after the house, which no suggestion may offer before the game names them.
const laterNouns = ['candle', 'knife', 'whistle', 'butler', 'monkey', 'mummy', 'boat', 'igor',
                    'prof', 'broom', 'witch', 'machine', 'tomb', 'rope', 'bat', 'dog', 'shed'];

async function canvasRect(page) {
  return page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
}

// Taps the picture at its pixel (x, y), or presses it for `holdMs`.
async function tap(page, x, y, holdMs = 0) {
  const r = await canvasRect(page);
  const at = [r.x + (x + 0.5) * r.w / width, r.y + (y + 0.5) * r.h / height];
  if (holdMs === 0) return page.touchscreen.tap(...at);
  await page.touchscreen.touchStart(...at);
  await new Promise((resolve) => setTimeout(resolve, holdMs));
  await page.touchscreen.touchEnd();
}

// Types `text` into the text field as the phone's keyboard does (text, no key events) and
// presses its Enter.
async function typeInField(page, text, enter = true) {
  for (const c of text) await page.keyboard.sendCharacter(c);
  if (enter) await page.tap('#enter');
}

// Waits until the game says its line is `length` characters long (it has taken the keys).
async function gameLineIs(page, length, seconds = 10) {
  return page.waitForFunction((n) => Module.glomwickPage.line.length === n, { timeout: seconds * 1000 }, length)
    .then(() => true, () => false);
}

// Erases the field back to `length` characters as the phone's keyboard's Backspace does, and
// waits until the game has erased them too.
async function eraseTo(page, length) {
  await page.evaluate((keep) => {
    const field = document.getElementById('line');
    field.value = field.value.slice(0, keep);
    field.dispatchEvent(new InputEvent('input', { inputType: 'deleteContentBackward' }));
  }, length);
  return gameLineIs(page, length);
}

const fieldValue = (page) => page.evaluate(() => document.getElementById('line').value);

// Nothing of the page over the picture, the picture at 4:3, and nothing to scroll.
async function layoutIsClear(page) {
  return page.evaluate(() => {
    const c = document.getElementById('canvas').getBoundingClientRect();
    const overlapping = [...document.querySelectorAll('#side button, #side input')].filter((e) => {
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.left < c.right && r.right > c.left && r.top < c.bottom && r.bottom > c.top;
    });
    const page = document.scrollingElement;
    return { overlapping: overlapping.length, ratio: c.width / c.height, w: c.width, h: c.height,
             scrolls: page.scrollHeight > innerHeight || page.scrollWidth > innerWidth };
  });
}

// Waits until the ground, where the hero walks, has stood still for `stillMs`.
const ground = { x: 0, y: 100, w: width, h: 92 };
const rgbOf = (rgba) => rgba.filter((_, i) => i % 4 !== 3);
async function waitUntilStill(page, stillMs = 800, seconds = 15) {
  const deadline = Date.now() + seconds * 1000;
  let last = rgbOf(await picture(page)), since = Date.now();
  while (Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    const now = await picture(page);
    if (differingPixels(now, last, ground) !== 0) {
      last = rgbOf(now);
      since = Date.now();
    } else if (Date.now() - since >= stillMs) {
      return true;
    }
  }
  return false;
}

async function touchPage() {
  const phone = await browser.createBrowserContext();
  let page = await phone.newPage();
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  await page.setViewport(portrait);
  await page.goto(`${origin}/?fast`, { waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'phone: the house comes up');
  const portraitLayout = await layoutIsClear(page);
  check(portraitLayout.overlapping === 0 && Math.abs(portraitLayout.ratio - 4 / 3) < 0.01 &&
        portraitLayout.w === portrait.width && !portraitLayout.scrolls,
        `phone, portrait: the picture full width at 4:3, nothing over it, nothing to scroll (${JSON.stringify(portraitLayout)})`);
  await shoot(page, 'phone-portrait.png');

  // Suggestions at the start: the verbs, and no noun of a later screen.
  const offered = await page.evaluate(() => Module.glomwickPage.suggestionsFor('lo'));
  check(offered.includes('look'), `phone: the words for "lo" include look (${offered})`);
  const early = await page.evaluate(() => 'abcdefghijklmnopqrstuvwxyz'.split('')
    .flatMap((letter) => Module.glomwickPage.suggestionsFor(letter)));
  const spoilers = early.filter((word) => laterNouns.includes(word));
  check(spoilers.length === 0, `phone: at the start no noun of a later screen is offered (${spoilers})`);

  // A tap on the prompt row gives the text field the focus; "look" typed there shows the
  // house's answer box exactly as the engine draws it, and the first tap started the sound.
  check((await page.evaluate(() => Module.glomwickPage.sound())).state === null, 'phone: no sound before the first tap');
  await tap(page, 160, height - 4);
  check(await page.evaluate(() => document.activeElement.id === 'line'), 'phone: a tap on the prompt row focuses the text field');
  check((await page.evaluate(() => Module.glomwickPage.sound())).state === 'running', 'phone: the first tap starts the sound');
  await typeInField(page, 'lo', false);
  // The row is made again when the game tells the line it took: the words are read after that,
  // or the button tapped may be gone from the page.
  await gameLineIs(page, 2);
  const shownWords = await page.evaluate(() => [...document.querySelectorAll('#suggestions button')].map((b) => b.textContent));
  check(shownWords.includes('look'), `phone: typed "lo", the row offers look (${shownWords})`);
  await page.evaluate(() => [...document.querySelectorAll('#suggestions button')].find((b) => b.textContent === 'look').id = 'offered');
  await page.tap('#offered');
  check(await gameLineIs(page, 5) && await fieldValue(page) === 'look ' &&
        await page.evaluate(() => document.activeElement.id === 'line'),
        'phone: a tap on look completes the word on the prompt, and the keyboard stays');
  await page.tap('#enter');
  check(await waitForPicture(page, reference('box.ppm'), boxRegion, 10),
        'phone: the answer box of look typed in the field shows pixel for pixel as the engine draws it');
  check(await fieldValue(page) === '' && await page.evaluate(() => document.activeElement.id === 'line'),
        'phone: Enter empties the field with the game\'s line, and the keyboard stays');
  await shoot(page, 'phone-look.png');
  const named = await page.evaluate(() => Module.glomwickPage.suggestionsFor('pu'));
  check(named.includes('pumpkin'), `phone: once the house's text names the pumpkin, "pu" offers it (${named})`);

  // The field is the game's line: the 39th character is refused as the prompt refuses it, and
  // the phone's keyboard's Backspace erases on the prompt too.
  await tap(page, 160, 100);  // closes the box
  check(await waitForPicture(page, house, boxRegion, 10), 'phone: a tap closes the box');
  await page.tap('#touch-keys [data-key="F3"]');
  check(await gameLineIs(page, 5) && await fieldValue(page) === 'look ', 'phone: Recall puts the last command back in the field');
  await eraseTo(page, 0);
  // The game takes a key a pass and keeps 32 waiting, as the PC's keyboard buffer does: the
  // test types no more than that ahead.
  await typeInField(page, 'x'.repeat(30), false);
  check(await gameLineIs(page, 30), 'phone: thirty characters typed ahead reach the prompt');
  await typeInField(page, 'x'.repeat(9), false);
  check(await gameLineIs(page, 38) && await fieldValue(page) === 'x'.repeat(38),
        'phone: the field keeps to the prompt\'s 38 characters');
  await eraseTo(page, 30);
  await eraseTo(page, 0);
  check(await fieldValue(page) === '' && differingPixels(await picture(page), house, { x: 8, y: height - 8, w: width - 8, h: 8 }) === 0,
        'phone: erasing the field erases the prompt');

  // A long press lists what the hero carries; a tap closes the list; a tap on the pumpkin walks
  // the hero within reach, and "take pumpkin" scores.
  await tap(page, 160, 100, 800);
  check(await waitForDifference(page, house, boxRegion), 'phone: a long press shows what the hero carries');
  await tap(page, 160, 100);
  check(await waitForPicture(page, house, boxRegion, 10), 'phone: a tap closes it');
  await tap(page, 26, 170);
  await waitForDifference(page, house, ground);  // he sets off ...
  await waitUntilStill(page, 1000, 20);           // ... and arrives
  const beforeTake = rgbOf(await picture(page));
  await typeInField(page, 'take pumpkin');
  check(await waitForDifference(page, house, statusRegion), 'phone: a tap on the pumpkin walks the hero to it and "take pumpkin" scores');
  // The tap that closes the take's box comes once the box is up: a tap before it is dropped.
  const takeBoxUp = await waitForDifference(page, beforeTake, boxRegion);
  await shoot(page, 'phone-pumpkin.png');
  await tap(page, 160, 100);
  check(takeBoxUp && await waitForPicture(page, beforeTake, boxRegion, 10), 'phone: the take\'s box shows, and a tap closes it');

  // Save and Restore by their buttons: slot 0, the description typed in the field.
  await waitUntilStill(page);
  const beforeSave = await picture(page);
  await page.tap('#touch-keys [data-key="F4"]');
  check(await waitForTitleChange(page, beforeSave), 'phone: the Save button opens the slots');
  const slots = await picture(page);
  await page.tap('#enter');
  await waitForTitleChange(page, slots);
  await typeInField(page, 'phone');
  let stored = null;
  for (let waited = 0; waited < 100 && !(stored = await storedSlot0(page)); ++waited) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  check(stored !== null && Buffer.from(stored).toString('latin1', 4, 9) === 'phone',
        'phone: the game is saved in slot 0 with the description typed in the field');
  await waitUntilStill(page);
  const atSave = rgbOf(await picture(page));
  await tap(page, 280, 185);  // the hero walks away ...
  await waitForDifference(page, atSave, ground);
  await waitUntilStill(page);  // ... and stops
  const moved = differingPixels(await picture(page), atSave, ground);
  const beforeRestore = await picture(page);
  await page.tap('#touch-keys [data-key="F5"]');
  await waitForTitleChange(page, beforeRestore);
  await page.tap('#enter');
  check(moved > 0 && await waitForPicture(page, atSave, ground, 10),
        'phone: the Restore button brings back the game of slot 0, the hero where he was');

  // Landscape: the picture as large as fits, the controls beside it.
  await page.setViewport(landscape);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const wide = await layoutIsClear(page);
  check(wide.overlapping === 0 && Math.abs(wide.ratio - 4 / 3) < 0.01 && wide.h === landscape.height && !wide.scrolls,
        `phone, landscape: the picture full height at 4:3, the controls beside it (${JSON.stringify(wide)})`);
  await page.tap('#show-arrows');
  const withArrows = await layoutIsClear(page);
  check(withArrows.overlapping === 0 && withArrows.h === landscape.height, 'phone, landscape: the arrows cover nothing of the picture');
  await shoot(page, 'phone-landscape.png');
  await page.setViewport(portrait);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const tallArrows = await layoutIsClear(page);
  check(tallArrows.overlapping === 0 && tallArrows.w === portrait.width && !tallArrows.scrolls,
        'phone, portrait: the arrows cover nothing of the picture');
  await shoot(page, 'phone-portrait-arrows.png');

  // Offline: once the service worker keeps the site, a reload with no network starts the game.
  const kept = await page.evaluate(() => navigator.serviceWorker.ready.then(() => caches.keys()));
  check(kept.length === 1 && /^glomwick-[0-9a-f]{16}$/.test(kept[0]), `phone: the site is kept in this build's cache (${kept})`);
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'phone: with the network cut, a reload still starts the game');
  await shoot(page, 'phone-offline.png');
  await page.setOfflineMode(false);

  // A later build: its worker installs beside the game in play and waits; the next visit lets
  // it take over, and its cache replaces the old one. Each step waits on the worker's state and
  // the cache names themselves, with room for a busy machine: the install fetches the whole
  // site, and Chromium keeps a worker asked to take over while the old one still serves the
  // page's files waiting until the old one has been idle for 30 s.
  laterWorkerVersion = 'feedfacefeedface';
  await page.reload({ waitUntil: 'load' });
  const waiting = await page.waitForFunction(() => navigator.serviceWorker.getRegistration()
    .then((registration) => registration !== undefined && registration.waiting?.state === 'installed'),
                                             { timeout: 60000, polling: 200 }).then(() => true, () => false);
  await page.reload({ waitUntil: 'load' });
  const visited = Date.now();
  const tookOver = await page.waitForFunction(() => navigator.serviceWorker.getRegistration()
    .then((registration) => registration !== undefined && registration.waiting === null &&
          registration.active?.state === 'activated' && navigator.serviceWorker.controller !== null &&
          caches.keys().then((names) => names.join() === 'glomwick-feedfacefeedface')),
                                              { timeout: 90000, polling: 200 }).then(() => true, () => false);
  const takeOverSeconds = ((Date.now() - visited) / 1000).toFixed(1);
  const after = await page.evaluate(() => navigator.serviceWorker.getRegistration().then(async (registration) =>
    ({ waiting: registration?.waiting?.state ?? null, active: registration?.active?.state ?? null,
       caches: await caches.keys() }))).catch((error) => error.message);
  check(waiting && tookOver && await waitForPicture(page, house, statusRegion, 30),
        'phone: a later build\'s worker waits, then takes over on the next visit and its cache replaces the old one' +
        ` (waited: ${waiting}, took over: ${tookOver} after ${takeOverSeconds} s, then ${JSON.stringify(after)})`);
  laterWorkerVersion = null;
  await page.close();
  await phone.close();
}

const house = reference('house.ppm');
const [bx, by, bw, bh] = fs.readFileSync(path.join(referenceDir, 'box.txt'), 'utf8').trim().split(/\s+/).map(Number);
const boxRegion = { x: bx, y: by, w: bw, h: bh };

try {
  // 1. The house, and the answer box of "look".
  sentBytes = 0;
  const loadStarted = Date.now();
  let page = await openPage('?fast');
  const houseUp = await waitForPicture(page, house, statusRegion, 30);
  const houseMs = Date.now() - loadStarted;
  check(houseUp, 'the house comes up with ?fast');
  const firstPictureMs = await page.evaluate(() => Module.glomwickPage.firstPictureMs);
  console.log(`figure: load to the house with ?fast: ${houseMs} ms (first picture ${Math.round(firstPictureMs)} ms after navigation)`);
  console.log(`figure: the page transferred ${sentBytes} bytes compressed (gzip)`);
  check(sentBytes < 350000, 'the page transfers less than 350 kB compressed');
  await shoot(page, 'house.png');

  // The tab idle at the prompt: its main thread, and every process of the browser.
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const busy = async () => (await session.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const idleSeconds = 5;
  const before = await busy(), cpuBefore = browserCpuSeconds();
  await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
  const idlePercent = 100 * (await busy() - before) / idleSeconds;
  const cpuPercent = 100 * (browserCpuSeconds() - cpuBefore) / idleSeconds;
  console.log(`figure: idle at the prompt for ${idleSeconds} s: the tab's main thread busy ${idlePercent.toFixed(2)}% ` +
              `of the time; all of the browser's processes ${cpuPercent.toFixed(2)}% of one core`);
  // A wait that spins costs a whole core; this leaves room for a slower or busier machine.
  check(cpuPercent < 50, 'the idle game does not keep the browser busy');

  check((await page.evaluate(() => Module.glomwickPage.sound())).state === null,
        'no sound before the first key');
  await page.keyboard.type('look');
  await page.keyboard.press('Enter');
  check(await waitForPicture(page, reference('box.ppm'), boxRegion, 10),
        'the answer box of look shows pixel for pixel as the engine draws it');
  check((await page.evaluate(() => Module.glomwickPage.sound())).state === 'running',
        'the first key starts the sound');
  await shoot(page, 'look.png');

  // Alt+Enter: the picture fills the screen in the 4:3 shape, and back.
  const shown = () => page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { full: document.fullscreenElement?.id ?? null, w: r.width, h: r.height };
  });
  const windowed = await shown();
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 }).catch(() => {});
  const full = await shown();
  check(full.full === 'screen' && Math.abs(full.w / full.h - 4 / 3) < 0.01,
        `Alt+Enter shows the picture fullscreen, 4:3 (${full.w} x ${full.h})`);
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 }).catch(() => {});
  const back = await shown();
  check(back.full === null && back.w === windowed.w && back.h === windowed.h,
        'Alt+Enter again gives the page back, the picture at its size');

  await page.keyboard.press('Enter');  // closes the box of look

  // Clicks on the picture, in its pixels: the right button lists what the hero carries, the
  // left one closes the list and, on the grass, walks him there.
  const canvasBox = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
  const clickAt = (x, y, button = 'left') =>
    page.mouse.click(canvasBox.x + (x + 0.5) * canvasBox.w / width,
                     canvasBox.y + (y + 0.5) * canvasBox.h / height, { button });
  check(await waitForPicture(page, house, boxRegion, 10), 'the box of look closes');
  await clickAt(160, 150, 'right');
  check(await waitForDifference(page, house, boxRegion), 'a right click on the picture shows a box');
  await clickAt(160, 150);
  check(await waitForPicture(page, house, boxRegion, 10), 'a left click closes it');
  const heroStart = { x: 225, y: 148, w: 24, h: 40 };
  const beforeWalk = await picture(page);
  await clickAt(40, 180);
  check(await waitForTitleChange(page, beforeWalk, 10, heroStart), 'a click on the grass walks the hero away');

  // The Pause key holds the game ("Paused" over a picture that stands still) until a key, which
  // types nothing; the page out of view (another tab in front) holds it until it is back.
  const pausedShown = () => page.evaluate(() => !document.getElementById('paused').hidden);
  // Polled by a timer: a page out of view draws no frames to poll at.
  const pausedIs = (on) => page.waitForFunction((want) => document.getElementById('paused').hidden !== want,
                                                { timeout: 5000, polling: 100 }, on).then(() => true, () => false);
  await page.keyboard.press('Pause');
  const heldPicture = (await pausedIs(true)) ? await picture(page) : null;
  await new Promise((resolve) => setTimeout(resolve, 1500));
  const held = await picture(page);
  check(heldPicture !== null && held.equals(heldPicture), 'the Pause key shows "Paused" and the picture stands still');
  await page.keyboard.press('x');
  check(await pausedIs(false), 'a key ends the pause');
  const promptLine = { x: 0, y: height - 8, w: width, h: 8 };
  await new Promise((resolve) => setTimeout(resolve, 300));
  check(differingPixels(await picture(page), held.filter((_, i) => i % 4 !== 3), promptLine) === 0,
        'the key that ends the pause types nothing');
  const otherTab = await browser.newPage();
  await otherTab.bringToFront();
  check(await pausedIs(true), 'the page out of view pauses the game');
  await page.bringToFront();
  check(await pausedIs(false), 'the page in view again goes on');
  await otherTab.close();
  check(!await pausedShown(), 'no pause left');

  // Ctrl+Up and Ctrl+Down step the volume (from the desktop's 50), said on the page.
  const volumeKey = async (key) => {
    await page.keyboard.down('Control');
    await page.keyboard.press(key);
    await page.keyboard.up('Control');
  };
  const noticeSays = async (text) => {
    await page.waitForFunction((want) => document.getElementById('notice').textContent === want,
                               { timeout: 10000 }, text).catch(() => {});
    return page.evaluate(() => document.getElementById('notice').textContent);
  };
  await volumeKey('ArrowUp');
  const louder = await noticeSays('Volume 60');
  await volumeKey('ArrowDown');
  await volumeKey('ArrowDown');
  const quieter = await noticeSays('Volume 40');
  check(louder === 'Volume 60' && quieter === 'Volume 40', `Ctrl+Up and Ctrl+Down step the volume (${louder}, ${quieter})`);

  // The boss key hides the picture behind a plain screen until a key; quitting afterwards
  // shows what the game printed, and nothing of the boss screen.
  const textScreen = () => page.evaluate(() => {
    const text = document.getElementById('text');
    return text.hidden ? null : text.textContent;
  });
  await page.keyboard.press('F9');
  await page.waitForFunction(() => !document.getElementById('text').hidden, { timeout: 5000 }).catch(() => {});
  check(await textScreen() === 'Press any key to return.\n', 'F9 shows the boss screen');
  await page.keyboard.press('x');
  await page.waitForFunction(() => document.getElementById('text').hidden, { timeout: 5000 }).catch(() => {});
  check(await textScreen() === null, 'a key brings the picture back');
  const beforeQuit = await picture(page);
  await page.keyboard.type('quit');
  await page.keyboard.press('Enter');
  // The question's box, across the middle of the scene below the moon.
  await waitForTitleChange(page, beforeQuit, 10, { x: 120, y: 110, w: 40, h: 12 });
  await page.keyboard.press('y');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Module.glomwickPage.exitStatus !== null, { timeout: 10000 }).catch(() => {});
  const quitScreen = await textScreen();
  const quitLines = fs.readFileSync(path.join(referenceDir, 'quit.txt'), 'utf8');
  check(quitScreen !== null && quitScreen.startsWith(quitLines),
        'quitting shows the quit lines on the text screen, and only them');
  await shoot(page, 'quit.png');
  await page.close();

  // 2. The demo with ?demo&fast: to its end, with the native replay's picture and lines.
  const demoStarted = Date.now();
  page = await openPage('?demo&fast');
  await page.waitForFunction(() => Module.glomwickPage.exitStatus !== null, { timeout: 240000, polling: 200 });
  console.log(`figure: the demo played in ${Date.now() - demoStarted} ms with ?demo&fast`);
  const exitStatus = await page.evaluate(() => Module.glomwickPage.exitStatus);
  check(exitStatus === 0, `the demo ends with status 0 (${exitStatus})`);
  const printed = (await page.evaluate(() => Module.glomwickPage.printed)).join('\n');
  const demoQuitLines = fs.readFileSync(path.join(referenceDir, 'quit.txt'), 'utf8').replace(/\n$/, '');
  check(printed === demoQuitLines, 'the demo prints the quit lines the native replay prints');
  if (printed !== demoQuitLines) console.log(`page printed:\n${printed}\nnative printed:\n${demoQuitLines}`);
  const finalDiff = differingPixels(await picture(page), reference('final.ppm'), { x: 0, y: 0, w: width, h: height });
  check(finalDiff === 0, `the demo's final picture is the native replay's (${finalDiff} pixels differ)`);
  await page.evaluate(() => Module.glomwickPage.showTextScreen(false));
  await shoot(page, 'demo-end.png');
  await page.close();

  // 3. A game saved in slot 0 survives a reload and restores with the hero where he was.
  page = await openPage('?fast');
  check(await waitForPicture(page, house, statusRegion, 30), 'the house comes up again');
  check((await page.evaluate(() => Module.arguments)).includes('--volume=40'),
        'the page starts the game again at the volume last chosen');
  const atStart = await picture(page);
  await page.keyboard.press('ArrowLeft');  // the hero walks left ...
  await waitForTitleChange(page, atStart, 10, heroStart);
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await page.keyboard.press('ArrowLeft');  // ... and stops
  await waitUntilStill(page, 300);
  const saved = await saveInSlot(page, 'web test');
  check(saved !== null, 'the game is saved in slot 0 and in the browser\'s storage');
  const atSave = heroAt(saved);
  const savedPicture = await picture(page);
  await page.reload({ waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'the house comes up after the reload');
  const kept = await page.evaluate(() => Array.from(FS.readFile('/saves/QBX0.sav')));
  check(Buffer.from(kept).equals(saved), 'the saved game is there after the reload, byte for byte');
  // The hero's neighbourhood as it was saved, which the new game does not show yet.
  const around = { x: Math.max(0, atSave.x - 24), y: Math.max(8, atSave.y - 48), w: 48, h: 56 };
  around.w = Math.min(around.w, width - around.x);
  around.h = Math.min(around.h, height - 8 - around.y);
  const savedRgb = savedPicture.filter((_, i) => i % 4 !== 3);
  check(differingPixels(await picture(page), savedRgb, around) > 0, 'the new game has the hero elsewhere');
  const beforeRestore = await picture(page);
  await page.keyboard.type('restore');
  await page.keyboard.press('Enter');
  await waitForTitleChange(page, beforeRestore);
  await page.keyboard.press('Enter');
  // The restored game: the hero stands where he was saved, his neighbourhood as it was drawn.
  const same = await waitForPicture(page, savedRgb, around, 10);
  check(same, `after restoring, the hero stands where he was saved (${atSave.x},${atSave.y})`);
  await shoot(page, 'restored.png');
  const again = await saveInSlot(page, 'web test again');
  check(again !== null && heroAt(again).x === atSave.x && heroAt(again).y === atSave.y,
        'saved again, the restored game has the hero at the same place');

  // 4. "Export saves" downloads the slot as it is stored; "Import saves" puts it into another
  // browser's storage (a context of its own), where it restores with the hero at his place.
  const downloads = fs.mkdtempSync(path.join(referenceDir, 'downloads-'));
  const browserSession = await browser.target().createCDPSession();
  await browserSession.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#export');
  const exported = path.join(downloads, 'QBX0.sav');
  for (let waited = 0; waited < 100 && !fs.existsSync(exported); ++waited) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  check(fs.existsSync(exported) && again !== null && fs.readFileSync(exported).equals(again),
        'Export saves downloads QBX0.sav as the browser stored it');
  await page.close();

  // A browser that gives the page no IndexedDB at all (some private modes): the game starts,
  // and the page says that the slots last until it is closed.
  const noStorage = await browser.createBrowserContext();
  page = await noStorage.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
  });
  await page.goto(`${origin}/?fast`, { waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'without IndexedDB the house comes up');
  const noStorageMessage = await page.evaluate(() => document.getElementById('message').textContent);
  check(/keeps no saved games/.test(noStorageMessage),
        `without IndexedDB the page says the slots last until it is closed (${noStorageMessage})`);
  await page.close();
  await noStorage.close();

  // A browser that fails to store a save (a put refused for the quota, a transaction that
  // aborts, as a full quota shows): the save box says the game could not be saved, play goes
  // on, and after a reload the slot is empty. The failure is injected in the page.
  const failingWrites = [
    ['a put refused for the quota', () => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    }],
    ['a transaction that aborts', () => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = put.apply(this, args);
        this.transaction.abort();
        return request;
      };
    }],
  ];
  const fullStorage = await browser.createBrowserContext();
  page = await fullStorage.newPage();
  await page.goto(`${origin}/?fast`, { waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'the house comes up with storage that will fail');
  for (const [failure, inject] of failingWrites) {
    await page.evaluate(inject);
    await page.evaluate(() => {
      window.shownTexts = [];
      Module.glomwickPage.textShown = (text) => window.shownTexts.push(text);
    });
    const shown = (pattern) => page.waitForFunction((source) => window.shownTexts.some((text) =>
      new RegExp(source).test(text)), { timeout: 15000 }, pattern).then(() => true, () => false);
    const beforeSave = await picture(page);
    await page.keyboard.type('save');
    await page.keyboard.press('Enter');
    await waitForTitleChange(page, beforeSave);
    const slots = await picture(page);
    await page.keyboard.press('Enter');
    await waitForTitleChange(page, slots);
    await page.keyboard.type('not kept');
    await page.keyboard.press('Enter');
    check(await shown('could not be saved'), `with ${failure}, the save box says the game could not be saved`);
    const before = await page.evaluate(() => window.shownTexts.length);
    await page.keyboard.press('Enter');
    await page.keyboard.type('look');
    await page.keyboard.press('Enter');
    const answered = await page.waitForFunction((count) => window.shownTexts.length > count,
                                                { timeout: 10000 }, before).then(() => true, () => false);
    check(answered, `with ${failure}, play goes on (look answers)`);
    await page.keyboard.press('Enter');
    await page.reload({ waitUntil: 'load' });
    check(await waitForPicture(page, house, statusRegion, 30), `with ${failure}, the house comes up after a reload`);
    check((await page.evaluate(() => FS.readdir('/saves'))).every((n) => n !== 'QBX0.sav'),
          `with ${failure}, the slot is empty after the reload`);
  }
  await page.close();
  await fullStorage.close();

  // Imported saves of other builds: one of the build before the story's records moved restores
  // (its numbering is migrated), the same file marked with a numbering no build has is refused
  // with the restore's box and the game in play stays.
  const earlierSave = fs.readFileSync(path.join(referenceDir, 'lab-machine-running.sav'));
  const unknownSave = Buffer.from(earlierSave);
  unknownSave[42] = 3;  // the numbering's version, the first byte the objects' padding leaves free
  const otherBuilds = await browser.createBrowserContext();
  page = await otherBuilds.newPage();
  await page.goto(`${origin}/?fast`, { waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'the house comes up for the saves of other builds');
  await page.evaluate(() => {
    window.shownTexts = [];
    Module.glomwickPage.textShown = (text) => window.shownTexts.push(text);
  });
  // Imports `bytes` as slot 0 and restores it; returns with the picture before and the texts
  // shown meanwhile once `done(texts, picture, before, panel)` holds (up to 15 s), `panel` the
  // restore's slots as they showed.
  const importAndRestore = async (bytes, done) => {
    const folder = fs.mkdtempSync(path.join(referenceDir, 'other-build-'));
    fs.writeFileSync(path.join(folder, 'QBX0.sav'), bytes);
    await page.evaluate(() => { document.getElementById('message').textContent = ''; });
    await (await page.$('#import')).uploadFile(path.join(folder, 'QBX0.sav'));
    await page.waitForFunction(() => /Imported/.test(document.getElementById('message').textContent),
                               { timeout: 10000 }).catch(() => {});
    await page.evaluate(() => { window.shownTexts = []; });
    const before = await picture(page);
    await page.keyboard.type('restore');
    await page.keyboard.press('Enter');
    await waitForTitleChange(page, before);
    const panel = await picture(page);
    await page.keyboard.press('Enter');
    const deadline = Date.now() + 15000;
    let texts = [];
    while (Date.now() < deadline) {
      texts = await page.evaluate(() => window.shownTexts);
      if (done(texts, await picture(page), before, panel)) break;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return { before, texts };
  };
  const whole = { x: 0, y: 8, w: width, h: height - 16 };
  const restored = /could be restored/;
  // The earlier save: the slots gone and the laboratory on view, or the refusal's box.
  const earlier = await importAndRestore(earlierSave, (texts, now, before, panel) =>
    texts.some((text) => restored.test(text)) ||
    (differingPixels(now, rgbOf(panel), titleRegion) > 0 && differingPixels(now, rgbOf(before), whole) > 1000));
  const inLab = await picture(page);
  check(!earlier.texts.some((text) => /could be restored/.test(text)) &&
        differingPixels(inLab, earlier.before.filter((_, i) => i % 4 !== 3), whole) > 1000,
        `an imported save of the earlier numbering restores (the laboratory shows; ${JSON.stringify(earlier.texts)})`);
  await shoot(page, 'earlier-numbering-restored.png');
  const unknown = await importAndRestore(unknownSave, (texts) => texts.some((text) => restored.test(text)));
  check(unknown.texts.some((text) => /No game could be restored from[\s\S]*unknown to this one/.test(text)),
        `an imported save of an unknown numbering is refused with the restore's box (${JSON.stringify(unknown.texts)})`);
  await page.close();
  await otherBuilds.close();

  const elsewhere = await browser.createBrowserContext();
  page = await elsewhere.newPage();
  await page.goto(`${origin}/?fast`, { waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'the house comes up in another browser');
  check((await page.evaluate(() => FS.readdir('/saves'))).every((n) => !/\.sav$/i.test(n)),
        'the other browser has no saved games');
  // A second download of the same file, as a browser names it, a file that is no saved game, and
  // a saved game under a name that only ends like a slot's. Only the file taken is read.
  const secondDownload = path.join(downloads, 'QBX0 (1).sav');
  const notASave = path.join(downloads, 'QBX1.sav');
  const notASlotsName = path.join(downloads, 'evilQBX3.sav');
  fs.copyFileSync(exported, secondDownload);
  fs.writeFileSync(notASave, 'not a saved game');
  fs.copyFileSync(exported, notASlotsName);
  await page.evaluate(() => {
    window.filesRead = [];
    const read = File.prototype.arrayBuffer;
    File.prototype.arrayBuffer = function () {
      window.filesRead.push(this.name);
      return read.call(this);
    };
  });
  await (await page.$('#import')).uploadFile(secondDownload, notASave, notASlotsName);
  await page.waitForFunction(() => /Imported/.test(document.getElementById('message').textContent),
                             { timeout: 10000 }).catch(() => {});
  const importMessage = await page.evaluate(() => document.getElementById('message').textContent);
  check(importMessage === 'Imported QBX0.sav. Not a saved game (QBX0.sav .. QBX7.sav, 3733 bytes): QBX1.sav, evilQBX3.sav.',
        `Import saves takes the saved game into slot 0 and refuses the other files (${importMessage})`);
  const filesRead = await page.evaluate(() => window.filesRead);
  check(filesRead.length === 1 && filesRead[0] === 'QBX0 (1).sav',
        `Import saves reads only the file it takes, its name and size checked first (${filesRead})`);
  check((await page.evaluate(() => FS.readdir('/saves'))).every((n) => n !== 'QBX3.sav'),
        'the file only named like a slot goes into none');
  await page.evaluate(() => Module.glomwickPage.stored);
  await page.reload({ waitUntil: 'load' });
  check(await waitForPicture(page, house, statusRegion, 30), 'the house comes up after the reload there');
  const beforeImportedRestore = await picture(page);
  await page.keyboard.type('restore');
  await page.keyboard.press('Enter');
  await waitForTitleChange(page, beforeImportedRestore);
  await page.keyboard.press('Enter');
  check(await waitForPicture(page, savedRgb, around, 10),
        'the imported game restores there with the hero where he was saved');
  await shoot(page, 'imported.png');
  await page.close();
  await elsewhere.close();

  // 5. The touch page, in a phone's emulation (touch, device scale 3) with storage of its own.
  await touchPage();
} finally {
  await browser.close();
  server.close();
}

console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
