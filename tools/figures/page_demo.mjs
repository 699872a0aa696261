// The browser's fast demo for the figures: the built page served from SITE_DIR, opened with
// ?demo&fast in headless Chromium; prints one line of JSON: the milliseconds from navigation to
// the game's end (the moment the page learns its exit status), the exit status and what the
// game printed, and writes the final picture to PPM_FILE (binary PPM, 320 x 200).
//   node page_demo.mjs SITE_DIR PPM_FILE
// puppeteer-core and the site's server are the browser test's: the figures copy this file
// beside them.
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from './site_server.mjs';

const siteDir = path.resolve(process.argv[2]);
const ppmFile = process.argv[3];
const width = 320, height = 200;

const { server, origin } = await serveSite(siteDir);

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
         '--autoplay-policy=no-user-gesture-required'],
});
try {
  const page = await browser.newPage();
  // The moment of the end, taken in the page itself: the page's exit handler is wrapped as the
  // page script hands the runtime its settings.
  await page.evaluateOnNewDocument(() => {
    let settings;
    Object.defineProperty(window, 'Module', {
      configurable: true,
      get: () => settings,
      set: (value) => {
        const onExit = value.onExit;
        value.onExit = (code) => {
          window.figuresEndMs = performance.now();
          if (onExit) onExit(code);
        };
        settings = value;
      },
    });
  });
  await page.goto(`${origin}/?demo&fast`);
  await page.waitForFunction(() => window.figuresEndMs !== undefined, { timeout: 120000, polling: 50 });
  const result = await page.evaluate(() => ({
    ms: window.figuresEndMs,
    status: Module.glomwickPage.exitStatus,
    printed: Module.glomwickPage.printed.join('\n'),
    picture: Array.from(Module.glomwickPage.picture().data),
  }));
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) {
    rgb[3 * i] = result.picture[4 * i];
    rgb[3 * i + 1] = result.picture[4 * i + 1];
    rgb[3 * i + 2] = result.picture[4 * i + 2];
  }
  fs.writeFileSync(ppmFile, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), rgb]));
  console.log(JSON.stringify({ ms: Math.round(result.ms), status: result.status, printed: result.printed }));
} finally {
  await browser.close();
  server.close();
}
