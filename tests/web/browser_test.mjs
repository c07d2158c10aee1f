// The site's pages in Debian's Chromium, used as a person uses them: the program's page
// with the map "kasten" chosen and a click on the map, against the Linux window's
// picture and listing; the weights edited, applied, and still there after a reload; the
// editor's page with a site added by a click. Texts are read as a user would copy them
// (select all, copy), pixels from screenshots of the page's canvas.
//   node --test browser_test.mjs    (after scripts/web.sh has built build-web/site)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { serveSite, startBrowser } from './site_server.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = join(repo, 'build-web', 'site');
const linuxRun = join(repo, 'build-tool', 'run');
const mapmaker = join(repo, 'build-tool', 'mapmaker');

let server, url, browser;
before(async () => {
  ({ server, url } = await serveSite(site));
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A frozen page answers no screenshot: each test fails after this time instead of waiting.
const limit = { timeout: 120000 };

// A page of its own storage (a fresh browser profile) with one of the site's programs
// running in it.
async function openPage(context, path) {
  const page = await context.newPage();
  await page.goto(url + path);
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  // The window is drawn on the next frames after the program starts.
  await page.waitForTimeout(500);
  return page;
}

async function newContext() {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1000 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
  return context;
}

// A point of the program's window, in the page: inside the window element's frame, where
// the page may show the window scaled (to fit a small screen).
async function windowPoint(page, x, y) {
  const box = await page.locator('#fenster').boundingBox();
  const { width, left, top } = await page.evaluate(() => {
    const element = document.getElementById('fenster');
    return { width: element.offsetWidth, left: element.clientLeft, top: element.clientTop };
  });
  const scale = box.width / width;
  return { x: box.x + (left + x) * scale, y: box.y + (top + y) * scale };
}

async function click(page, x, y) {
  const p = await windowPoint(page, x, y);
  await page.mouse.click(p.x, p.y);
}

// The text of the box at that point of the window, as a user copies it.
// The click gives the box the keyboard only on a later turn of the page's loop, later
// still on a busy machine, and keys pressed before it are lost: tried again then.
async function copiedText(page, x, y) {
  for (let attempt = 1; ; ++attempt) {
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await click(page, x, y);
    await page.waitForTimeout(100 * attempt);
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C');
    await page.waitForTimeout(200);
    const text = await page.evaluate(() => navigator.clipboard.readText());
    if (text !== '' || attempt === 5)
      return text;
  }
}

// The current line of the list that has the keyboard, as a user copies a line of a list.
async function copiedLine(page) {
  await page.keyboard.press('Control+C');
  await page.waitForTimeout(100);
  return page.evaluate(() => navigator.clipboard.readText());
}

// The sessions that changed a page's pixel ratio (below), through which the page is then
// photographed: Playwright's own screenshot sets the ratio back to the context's.
const ratioSessions = new WeakMap();

// The window's picture, one pixel a device pixel.
async function windowPicture(page, width, height) {
  const p = await windowPoint(page, 0, 0);
  const clip = { x: p.x, y: p.y, width, height };
  const cdp = ratioSessions.get(page);
  if (!cdp)
    return PNG.sync.read(await page.screenshot({ clip }));
  const { data } = await cdp.send('Page.captureScreenshot', { format: 'png', clip: { ...clip, scale: 1 } });
  return PNG.sync.read(Buffer.from(data, 'base64'));
}

// The window's picture once it has stopped changing but for a blinking text cursor: a box
// opens, or closes, on frames after the event that asks for it, later on a busy machine.
async function settledPicture(page, width, height) {
  let last = await windowPicture(page, width, height);
  for (const end = Date.now() + 30000; Date.now() < end;) {
    await page.waitForTimeout(300);
    const next = await windowPicture(page, width, height);
    if (differingPixels(last, next, 0, 0, width, height) <= 40)
      return next;
    last = next;
  }
  throw new Error('the window does not come to rest');
}

// The pixels of a rectangle of the picture that differ from the other picture's by more
// than the tolerance in a colour.
function differingPixels(a, b, left, top, width, height, tolerance = 0) {
  let count = 0;
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x) {
      const i = (a.width * y + x) * 4, j = (b.width * y + x) * 4;
      if ([0, 1, 2].some((c) => Math.abs(a.data[i + c] - b.data[j + c]) > tolerance))
        ++count;
    }
  return count;
}

// The editor's page with one site, set by a click at (3 / 4) of the map: the map area
// lies at (9 / 28) of the window, its picture's origin at (60 / 600).
async function editorWithOneSite(context) {
  const page = await openPage(context, 'kartenwerkstatt.html');
  await click(page, 9 + 60 + 3 * 60, 28 + 600 - 4 * 60);
  await settledPicture(page, 1530, 720);
  return page;
}

function fileInPage(page, path) {
  return page.evaluate((p) => {
    const fs = window.programm.FS;
    return fs.analyzePath(p).exists ? Array.from(fs.readFile(p)) : null;
  }, path);
}

test('Das Programm: kasten gewählt und die Karte geklickt wie unter Linux', limit, async () => {
  const context = await newContext();
  const page = await openPage(context, 'vadoredizavoz.html');
  // The chooser takes the first map of the list on the arrow key, as a pick.
  await click(page, 700, 34);
  await page.keyboard.press('ArrowDown');
  await settledPicture(page, 873, 669);
  // The press at (330 / 330) of the map area, which is (4.50 / 4.50) on the map.
  await click(page, 4 + 330, 4 + 330);
  await settledPicture(page, 873, 669);

  // The map area as the Linux window shows it after the same steps: the picture, the
  // marker on the minimum and the pin, pixel for pixel, but for the edges of the
  // glyphs, which the page's own FreeType (Qt's, newer than Linux's) shades a few
  // levels apart (up to 13 of 255).
  const linux = PNG.sync.read(readFileSync(join(repo, 'docs', 'window.png')));
  const shown = await windowPicture(page, 873, 669);
  assert.equal(differingPixels(shown, linux, 4, 4, 660, 660, 16), 0);

  assert.equal(await copiedText(page, 760, 83), '(4.50 / 4.50)  ->  16.25');
  const show = execFileSync(mapmaker, ['show', 'kasten'], { cwd: linuxRun, encoding: 'utf8' });
  // The text box holds each line of the listing with its line end, and not the verdict.
  const listing = show.replace(/^Minimum:.*\n/gm, '');
  assert.equal(await copiedText(page, 760, 300), listing);
  await context.close();
});

test('Das Programm: übernommene Gewichte überdauern das Neuladen der Seite', limit, async () => {
  const context = await newContext();
  let page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  assert.equal(await fileInPage(page, '/work/temp.ini'), null);
  const before = await copiedText(page, 760, 300);
  await click(page, 760, 560);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('[Gewichte]');
  for (const line of ['', ' w1 = 2,5', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']) {
    await page.keyboard.press('Enter');
    await page.keyboard.type(line);
  }
  await click(page, 720, 652);
  await settledPicture(page, 873, 669);
  assert.notEqual(await copiedText(page, 760, 300), before);
  const written = Buffer.from('[Gewichte]\r\n\r\n w1 = 2,5\r\n w2 = 3\r\n w3 = 1.5\r\n w4 = 1\r\n');
  assert.deepEqual(Buffer.from(await fileInPage(page, '/work/temp.ini')), written);
  // The storage is written after the program's write has returned.
  await page.waitForTimeout(1000);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  assert.deepEqual(Buffer.from(await fileInPage(page, '/work/temp.ini')), written);
  await context.close();
});

// The lines the page's polite live region holds, which a screen reader says when they come.
function spokenLines(page) {
  return page.evaluate(() => [...document.querySelectorAll('[aria-live="polite"] p')].map((p) => p.textContent));
}

test('Die Kartenwerkstatt: ein Klick setzt einen Ort, und die Auswertung folgt', limit, async () => {
  const context = await newContext();
  const page = await editorWithOneSite(context);
  // Each line of the analysis.
  const lines = [];
  await click(page, 760, 577);
  for (let i = 0; i < 4; ++i) {
    lines.push(await copiedLine(page));
    await page.keyboard.press('ArrowDown');
  }
  assert.deepEqual(lines, ['Schnittpunkte: 1 von höchstens 255', 'Gewichtssumme: 1.00',
                           'Minimum f = 0.00 an 1 Schnittpunkt:', '  P1 (3.00 / 4.00)']);
  // A screen reader hears the same lines once the click has set the site.
  assert.deepEqual(await spokenLines(page), lines);
  await context.close();
});

test('Die Kartenwerkstatt: eine Quelle öffnen mit dem Dateidialog des Browsers und speichern als Download', limit, async () => {
  const context = await newContext();
  const page = await openPage(context, 'kartenwerkstatt.html');
  const source = readFileSync(join(repo, 'data', 'maps', 'kasten.ini'));
  // The click activates the window on a later turn of the page's loop, and a shortcut
  // works only after that.
  await click(page, 760, 300);
  await settledPicture(page, 1530, 720);
  const chooser = page.waitForEvent('filechooser');
  await page.keyboard.press('Control+O');
  await (await chooser).setFiles({ name: 'kasten.ini', mimeType: 'text/plain', buffer: source });
  await settledPicture(page, 1530, 720);
  await click(page, 760, 577);
  assert.equal(await copiedLine(page), 'Schnittpunkte: 12 von höchstens 255');

  const download = page.waitForEvent('download');
  await page.keyboard.press('Control+S');
  const saved = await download;
  assert.equal(saved.suggestedFilename(), 'kasten.ini');
  // The saved source makes the map that the shipped one makes.
  const folder = mkdtempSync(join(tmpdir(), 'gespeichert-'));
  await saved.saveAs(join(folder, 'kasten.ini'));
  mkdirSync(join(folder, 'karte'));
  execFileSync(mapmaker, ['build', join(folder, 'kasten.ini'), join(folder, 'karte')]);
  assert.deepEqual(readFileSync(join(folder, 'karte', 'kasten.ini')),
                   readFileSync(join(linuxRun, 'maps', 'kasten.ini')));
  rmSync(folder, { recursive: true });

  // The worksheet from the menu "Datei", a download too: a PDF of two pages, the task
  // and the solution.
  const sheet = page.waitForEvent('download');
  await page.keyboard.press('Alt+D');
  await settledPicture(page, 1530, 720);
  await page.keyboard.press('A');
  const worksheet = await sheet;
  assert.equal(worksheet.suggestedFilename(), 'kasten.pdf');
  const pdf = readFileSync(await worksheet.path()).toString('latin1');
  assert.ok(pdf.startsWith('%PDF-'));
  assert.equal(pdf.match(/\/Type \/Page\b/g).length, 2);
  await context.close();
});

test('Das Programm: ein Meldungsfenster wartet auf den Benutzer, und das Programm läuft weiter', limit, async () => {
  const context = await newContext();
  // The map "null" has the weight sum 0: an information box says so as the map loads.
  const page = await openPage(context, 'vadoredizavoz.html?karte=null');
  const withBox = await settledPicture(page, 873, 669);
  assert.equal(await page.evaluate(() => document.body.dataset.programm), 'Running');
  // The box's button "OK", pressed: the box stands in the middle of the window.
  await click(page, 595, 329);
  const closed = await settledPicture(page, 873, 669);
  assert.ok(differingPixels(withBox, closed, 0, 0, 873, 669) > 10000);
  assert.equal(await page.evaluate(() => document.body.dataset.programm), 'Running');
  assert.match(await copiedText(page, 760, 300), /\(9\.00 \/ 3\.00\) \| 0\.00/);
  await context.close();
});

test('Die Kartenwerkstatt: ihre Dialoge warten auf den Benutzer, und die exportierte Karte zeigt das Programm', limit, async () => {
  const context = await newContext();
  const page = await editorWithOneSite(context);
  // The export dialog, its name typed and taken with Enter, into the browser's storage.
  await page.keyboard.press('Control+E');
  await settledPicture(page, 1530, 720);
  await page.keyboard.press('Control+A');
  await page.keyboard.type('eins');
  const download = page.waitForEvent('download');
  await page.keyboard.press('Enter');
  // The map also leaves the page as a ZIP for the program's folder on a computer: the
  // exported files, and the shipped catalogue with the map added.
  const zip = await download;
  assert.equal(zip.suggestedFilename(), 'eins.zip');
  const zipPath = await zip.path();
  assert.deepEqual(execFileSync('unzip', ['-Z1', zipPath]).toString().split('\n').filter(Boolean).sort(),
                   ['maps/eins.bmp', 'maps/eins.ini', 'maps/index.txt']);
  const unzipped = (name) => execFileSync('unzip', ['-p', zipPath, name], { maxBuffer: 1 << 24 });
  assert.deepEqual(unzipped('maps/index.txt'),
                   Buffer.concat([readFileSync(join(linuxRun, 'maps', 'index.txt')), Buffer.from('eins\r\n')]));
  for (const name of ['eins.ini', 'eins.bmp'])
    assert.deepEqual(unzipped('maps/' + name), Buffer.from(await fileInPage(page, '/store/maps/' + name)));
  await settledPicture(page, 1530, 720);
  // The box that says where the map went opens the program's page, whose chooser lists
  // the map after the shipped ones.
  const opened = context.waitForEvent('page');
  await click(page, 837, 347);
  const program = await opened;
  await program.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  await program.waitForTimeout(500);
  const catalogue = Buffer.from(await fileInPage(program, '/work/maps/index.txt')).toString();
  assert.match(catalogue, /^kasten\r\n(.*\r\n)*eins\r\n$/);
  // The chooser's list, opened by its arrow; its last entry, picked with the keyboard.
  await click(program, 853, 34);
  await settledPicture(program, 873, 669);
  await program.keyboard.press('End');
  await program.keyboard.press('Enter');
  await settledPicture(program, 873, 669);
  assert.equal(await copiedText(program, 760, 300),
               '       X       |  f(X)\n---------------+--------\n (3.00 / 4.00) | 0.00\n');
  await program.close();

  // Back in the editor's page, whose window has the keyboard again after the box: a new
  // map asks first, as the map is changed; "Verwerfen" empties it.
  await page.bringToFront();
  await settledPicture(page, 1530, 720);
  await page.keyboard.press('Control+N');
  await settledPicture(page, 1530, 720);
  await click(page, 868, 347);
  await settledPicture(page, 1530, 720);
  await click(page, 760, 577);
  assert.equal(await copiedLine(page), 'Noch keine Orte: ein Klick auf die Karte setzt einen Ort.');
  await context.close();
});

// A student's tablet: touch and no mouse, two device pixels a CSS pixel, in landscape
// and in portrait.
const tablets = [{ width: 1024, height: 768 }, { width: 800, height: 1280 }];

// The editor's analysis box on a touch screen, lower than with a mouse, as the regions
// panel's button is as tall as a finger's target.
const tabletAnalysis = [760, 600];

async function tabletContext(viewport) {
  const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
  return context;
}

async function tap(page, x, y) {
  const p = await windowPoint(page, x, y);
  await page.touchscreen.tap(p.x, p.y);
}

// Text as an on-screen keyboard or an input method gives it, without a key press: the
// browser's own insertion, and a composition that the input method then commits.
const textInputs = {
  'eingefügt': (page, text) => page.keyboard.insertText(text),
  'zusammengesetzt': async (page, text) => {
    const cdp = await page.context().newCDPSession(page);
    for (let i = 1; i <= text.length; ++i)
      await cdp.send('Input.imeSetComposition', { text: text.slice(0, i), selectionStart: i, selectionEnd: i });
    await cdp.send('Input.insertText', { text });
    await cdp.detach();
  },
};

// The window's text box at (x / y), emptied by a tap and the keyboard's select all, then
// given the text.
async function enterText(page, how, x, y, text) {
  await tap(page, x, y);
  await page.waitForTimeout(300);
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Delete');
  await textInputs[how](page, text);
  await page.waitForTimeout(300);
}

for (const viewport of tablets)
  for (const how of Object.keys(textInputs))
    test(`Auf dem Tablet ${viewport.width} × ${viewport.height}: Text ${how} ohne Tastendruck erreicht das Gewichtsfeld`, limit, async () => {
      const context = await tabletContext(viewport);
      const program = await openPage(context, 'vadoredizavoz.html?karte=kasten');
      const words = 'w1 = 2,5 Übung ß éè日本';
      await enterText(program, how, 760, 560, words);
      assert.equal(await copiedText(program, 760, 560), words);
      await context.close();
    });

for (const viewport of tablets)
  for (const how of Object.keys(textInputs))
    test(`Auf dem Tablet ${viewport.width} × ${viewport.height}: Text ${how} ohne Tastendruck erreicht eine Zelle der Kartenwerkstatt`, limit, async () => {
      const context = await tabletContext(viewport);
      const editor = await editorWithOneSite(context);
      // The site's weight, the table's last cell, opened for editing by a double click.
      const cell = await windowPoint(editor, 930, 131);
      await editor.mouse.dblclick(cell.x, cell.y);
      await editor.waitForTimeout(300);
      await editor.keyboard.press('Control+A');
      await textInputs[how](editor, '2.7');
      await editor.keyboard.press('Enter');
      await settledPicture(editor, 1530, 720);
      await click(editor, ...tabletAnalysis);
      await editor.keyboard.press('ArrowDown');
      assert.equal(await copiedLine(editor), 'Gewichtssumme: 2.70');
      await context.close();
    });

// A finger on the window through the browser's own touch events: pressed at the path's
// first point of the window, moved through the others, lifted after being held so long.
async function finger(page, path, held) {
  const cdp = await page.context().newCDPSession(page);
  const points = [];
  for (const [x, y] of path)
    points.push(await windowPoint(page, x, y));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [points[0]] });
  for (const point of points.slice(1)) {
    await page.waitForTimeout(30);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
  }
  await page.waitForTimeout(held);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// A rectangle of the window in a picture of it whose pixels are the device's.
function inPicture(picture, windowWidth, [x, y, width, height]) {
  const f = picture.width / windowWidth;
  return [Math.round(x * f), Math.round(y * f), Math.round(width * f), Math.round(height * f)];
}

test('Auf dem Tablet: ein langer Druck auf einen Ort öffnet sein Menü, dessen „Löschen“ ihn löscht; ein kurzer oder bewegter Finger öffnet es nicht', limit, async () => {
  const context = await tabletContext(tablets[0]);
  const editor = await editorWithOneSite(context);
  // The site's disc, and where its menu opens, below and right of the finger.
  const site = [9 + 60 + 3 * 60, 28 + 600 - 4 * 60];
  const menu = [site[0] + 8, site[1] + 8, 100, 55];
  const before = await settledPicture(editor, 1530, 720);
  const gestures = {
    kurz: [[site], 150],
    // Away by more than a finger's slip and back, held as long as a long press.
    bewegt: [[site, [site[0] + 20, site[1]], [site[0] + 40, site[1]], site], 1000],
  };
  for (const [name, [path, held]] of Object.entries(gestures)) {
    await finger(editor, path, held);
    const after = await settledPicture(editor, 1530, 720);
    assert.equal(differingPixels(before, after, ...inPicture(before, 1530, menu)), 0, name);
  }
  await finger(editor, [site], 1000);
  const opened = await settledPicture(editor, 1530, 720);
  assert.ok(differingPixels(before, opened, ...inPicture(before, 1530, menu)) > 1000, 'das Menü');
  // Its last entry, "Löschen".
  await tap(editor, site[0] + 50, site[1] + 52);
  await settledPicture(editor, 1530, 720);
  await click(editor, ...tabletAnalysis);
  assert.equal(await copiedLine(editor), 'Noch keine Orte: ein Klick auf die Karte setzt einen Ort.');
  await context.close();
});

// Qt's highlight, on which selected text and the current row of a list are drawn.
const isHighlight = (picture, x, y) => {
  const i = (picture.width * y + x) * 4;
  const [r, g, b] = picture.data.subarray(i, i + 3);
  return r < 90 && g > 110 && g < 170 && b > 170;
};

test('Auf dem Tablet: ein Wischen rollt die Liste der Schnittpunkte, ohne Text auszuwählen', limit, async () => {
  const context = await tabletContext(tablets[1]);
  // The map "gross" has 255 crossings, far more lines than the listing shows.
  const program = await openPage(context, 'vadoredizavoz.html?karte=gross');
  const listing = [674, 122, 172, 333];
  const before = await settledPicture(program, 873, 669);
  const swipe = [];
  for (let y = 420; y >= 210; y -= 30)
    swipe.push([760, y]);
  await finger(program, swipe, 0);
  const after = await settledPicture(program, 873, 669);
  const [left, top, width, height] = inPicture(after, 873, listing);
  assert.ok(differingPixels(before, after, left, top, width, height) > 2000, 'gerollt');
  let selected = 0;
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x)
      selected += isHighlight(after, x, y);
  assert.equal(selected, 0);
  await context.close();
});

// The longest run of pixels along a row or column of a picture at two device pixels a
// CSS pixel, in CSS pixels of the screen.
function longestRun(picture, points, counts) {
  let longest = 0;
  for (let k = 0, run = 0; k < points.length; ++k) {
    run = counts(points[k]) ? run + 1 : 0;
    longest = Math.max(longest, run);
  }
  return longest / 2;
}

for (const viewport of tablets)
  test(`Auf dem Tablet ${viewport.width} × ${viewport.height}: Knöpfe, Zeilen der Kartenwahl und der Griff des Gewichts sind mindestens 32 CSS-Pixel groß`, limit, async () => {
    const context = await tabletContext(viewport);
    // A mirrored field's box in CSS pixels of the screen, at the page's scale.
    const cssOf = (page, selector) => page.evaluate((s) => {
      const root = document.querySelector('#qt-shadow-container').shadowRoot;
      return [...root.querySelectorAll(s)].map((field) => {
        const box = field.getBoundingClientRect();
        return [field.textContent, box.width * visualViewport.scale, box.height * visualViewport.scale];
      });
    }, selector);
    // Device pixels of a screenshot a window pixel.
    const factor = (page) => page.evaluate(() => visualViewport.scale * devicePixelRatio);
    const program = await openPage(context, 'vadoredizavoz.html?karte=gross');
    const buttons = await cssOf(program, 'button');
    for (const name of ['Übernehmen', 'Zurücksetzen']) {
      const [, , height] = buttons.find(([text]) => text === name);
      assert.ok(height >= 32, `${name}: ${height.toFixed(1)}`);
    }
    // The chooser's list, opened by a tap on its arrow: its current row, the map shown,
    // highlighted down the list's column at x = 760.
    await finger(program, [[853, 34]], 100);
    const list = await settledPicture(program, 873, 669);
    const x = Math.round(760 * await factor(program));
    const column = [...Array(list.height).keys()];
    const row = longestRun(list, column, (y) => isHighlight(list, x, y));
    assert.ok(row >= 32, `Zeile: ${row.toFixed(1)}`);

    // The weight's slider is as high as its handle; the handle, parked at the slider's
    // start, is the longest run of pixels unlike the panel's ground a quarter down the
    // slider, above the groove.
    const editor = await openPage(context, 'kartenwerkstatt.html');
    const [[, , sliderHeight]] = await cssOf(editor, 'input[type=range]');
    assert.ok(sliderHeight >= 32, `Regler: ${sliderHeight.toFixed(1)} hoch`);
    const slider = await editor.locator('input[type=range]').boundingBox();
    const origin = await windowPoint(editor, 0, 0);
    const shown = await settledPicture(editor, 1530, 720);
    const f = await factor(editor);
    const y = Math.round((slider.y - origin.y + slider.height / 4) * f);
    const left = Math.round((slider.x - origin.x) * f), right = Math.round((slider.x - origin.x + slider.width) * f);
    const at = (x) => shown.data.subarray((shown.width * y + x) * 4, (shown.width * y + x) * 4 + 3);
    const ground = at(right - 3);
    const xs = [...Array(right - left + 30).keys()].map((i) => left - 30 + i);
    const handle = longestRun(shown, xs, (x) => [0, 1, 2].some((c) => Math.abs(at(x)[c] - ground[c]) > 10));
    assert.ok(handle >= 32, `Griff: ${handle.toFixed(1)} breit`);
    await context.close();
  });

// The page's accessibility tree as a screen reader gets it: each node's role, name and
// value.
async function accessibleNodes(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  return nodes.filter((node) => !node.ignored)
    .map((node) => ({ role: node.role?.value, name: node.name?.value ?? '', value: node.value?.value ?? '' }));
}

test('Das Programm für Bildschirmleser: die Felder mit Namen und Wert, Ergebnisse vorgelesen, Tab und Umschalt+Tab verlassen das Fenster', limit, async () => {
  const context = await newContext();
  const page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  // The listing of the map chosen at start is too long to read out: its gist is.
  const gist = ['12 Schnittpunkte', 'Minimum f = 15.50 an 1 Schnittpunkt:', '(5.00 / 5.00)'];
  assert.deepEqual(await spokenLines(page), gist);
  await click(page, 4 + 330, 4 + 330);
  await settledPicture(page, 873, 669);
  assert.deepEqual(await spokenLines(page), ['(4.50 / 4.50)  ->  16.25']);
  const nodes = await accessibleNodes(page);
  const node = (role, name) => nodes.find((n) => n.role === role && n.name === name);
  assert.ok(node('combobox', 'Karte wählen:'), 'the chooser');
  assert.ok(node('textbox', 'Gewichte:'), 'the weights box');
  assert.ok(node('textbox', 'Schnittpunkte:'), 'the listing');
  assert.equal(node('textbox', 'Aktueller Cursor:')?.value, '(4.50 / 4.50)  ->  16.25');
  for (const name of ['Übernehmen', 'Zurücksetzen'])
    assert.ok(node('button', name), name);

  // Shift+Tab from the listing, the window's first field, leaves the window for the
  // page's links before it.
  const focused = () => page.evaluate(() => document.activeElement?.textContent);
  await click(page, 760, 300);
  await page.waitForTimeout(300);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'Kartenwerkstatt');
  // Tab from "Zurücksetzen", its last, leaves it for the page's next link: round to the
  // page's first, as nothing follows the window.
  // It resets the weights, and the listing's gist is read out again.
  await click(page, 820, 652);
  await settledPicture(page, 873, 669);
  assert.deepEqual(await spokenLines(page), gist);
  await page.keyboard.press('Tab');
  assert.equal(await focused(), 'Start');
  // Tab from the links into the window reaches its first field again, which Shift+Tab
  // leaves at once.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.waitForTimeout(300);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await focused(), 'Kartenwerkstatt');
  await context.close();
});

// The weights box given these lines and applied, as a user types them.
async function applyWeights(page, lines) {
  await click(page, 760, 560);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(lines[0]);
  for (const line of lines.slice(1)) {
    await page.keyboard.press('Enter');
    await page.keyboard.type(line);
  }
  await click(page, 720, 652);
  await settledPicture(page, 873, 669);
}

test('Zwei Tabs: eine exportierte Karte und die zuletzt übernommenen Gewichte gehen nicht verloren', limit, async () => {
  const context = await newContext();
  // The editor's page reads the storage first, then a program tab applies weights, then
  // the editor exports: each page writes only its own file.
  const editor = await editorWithOneSite(context);
  const program = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  await applyWeights(program, ['[Gewichte]', '', ' w1 = 0.7', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']);
  const applied = await fileInPage(program, '/work/temp.ini');
  await editor.bringToFront();
  await editor.keyboard.press('Control+E');
  await settledPicture(editor, 1530, 720);
  await editor.keyboard.press('Control+A');
  await editor.keyboard.type('zwei');
  const download = editor.waitForEvent('download');
  await editor.keyboard.press('Enter');
  await download;
  await settledPicture(editor, 1530, 720);
  // And the program tab applies again after the export.
  await program.bringToFront();
  await applyWeights(program, ['[Gewichte]', '', ' w1 = 0.7', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']);
  await program.waitForTimeout(1000);

  const later = await openPage(context, 'vadoredizavoz.html');
  assert.deepEqual(await fileInPage(later, '/work/temp.ini'), applied);
  const catalogue = Buffer.from(await fileInPage(later, '/work/maps/index.txt')).toString();
  assert.match(catalogue, /\r\nzwei\r\n$/);

  // The program's tab that was open during the export lists the map too, last.
  await program.bringToFront();
  await click(program, 853, 34);
  await settledPicture(program, 873, 669);
  await program.keyboard.press('End');
  await program.keyboard.press('Enter');
  await settledPicture(program, 873, 669);
  assert.equal(await copiedText(program, 760, 300),
               '       X       |  f(X)\n---------------+--------\n (3.00 / 4.00) | 0.00\n');
  await context.close();
});

test('Zwei Tabs des Programms: der ältere übernimmt die neueren Gewichte, bevor er seine eigene Änderung anwendet', limit, async () => {
  const context = await newContext();
  const older = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  const newer = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  await applyWeights(newer, ['[Gewichte]', '', ' w1 = 0.7', ' w2 = 3', ' w3 = 1.5', ' w4 = 1']);
  // The older tab's own edit: its last weight, at the box's end.
  await older.bringToFront();
  await settledPicture(older, 873, 669);
  await click(older, 760, 560);
  await older.keyboard.press('Control+End');
  for (let i = 0; i < 6; ++i)
    await older.keyboard.press('Backspace');
  await older.keyboard.type('2.5');
  await click(older, 720, 652);
  await settledPicture(older, 873, 669);
  const applied = Buffer.from(await fileInPage(older, '/work/temp.ini')).toString();
  assert.match(applied, / w1 = 0.700\r\n/);
  assert.match(applied, / w4 = 2.5\r\n$/);
  await context.close();
});

test('Die Kartenwerkstatt: wer die Seite mit einer geänderten Karte verlässt, wird gefragt', limit, async () => {
  const context = await newContext();
  const asked = async (page) => {
    let question = null;
    page.on('dialog', (dialog) => { question = dialog.type(); dialog.accept(); });
    await page.close({ runBeforeUnload: true });
    await page.waitForEvent('close');
    return question;
  };
  // A click that changes nothing, as the browser asks only after the user has acted.
  const unchanged = await openPage(context, 'kartenwerkstatt.html');
  await click(unchanged, 760, 577);
  assert.equal(await asked(unchanged), null);
  assert.equal(await asked(await editorWithOneSite(context)), 'beforeunload');
  await context.close();
});

// The editor's drafts in the browser's storage (IndexedDB, as emscripten's IDBFS keeps
// it), as the next start of the page finds them.
function storedDrafts(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/store');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => resolve(keys.result.filter((key) => /^\/store\/entwuerfe\/.*\.ini$/.test(key)));
    };
  }));
}

async function waitForStoredDrafts(page, count) {
  for (const end = Date.now() + 10000; (await storedDrafts(page)).length !== count;) {
    assert.ok(Date.now() < end, `${count} drafts expected in the storage`);
    await page.waitForTimeout(100);
  }
}

// The question about a draft that the editor's page asks at its start, as a screen
// reader reads it; undefined when it asks none.
async function draftQuestion(page) {
  return (await accessibleNodes(page)).find((node) => node.name.startsWith('Es gibt einen Entwurf vom '))?.name;
}

// The question's button "Wiederherstellen".
async function restoreDraft(page) {
  await click(page, 853, 346);
  await settledPicture(page, 1530, 720);
}

async function reloadEditor(page) {
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  return settledPicture(page, 1530, 720);
}

test('Die Kartenwerkstatt: der Entwurf einer geänderten Karte kommt nach dem Neuladen wieder, bis sie gespeichert ist', limit, async () => {
  const context = await newContext();
  const page = await editorWithOneSite(context);
  await waitForStoredDrafts(page, 1);
  let asked = null;
  page.on('dialog', (dialog) => { asked = dialog.type(); dialog.accept(); });
  await reloadEditor(page);
  assert.equal(asked, 'beforeunload');
  assert.match(await draftQuestion(page) ?? '', /^Es gibt einen Entwurf vom \d\d\.\d\d\.\d{4}, \d\d:\d\d \(Karte „Neue Karte“\), der nicht gespeichert wurde\. Wiederherstellen\?$/);
  await restoreDraft(page);
  await click(page, 760, 577);
  const lines = [];
  for (let i = 0; i < 4; ++i) {
    lines.push(await copiedLine(page));
    await page.keyboard.press('ArrowDown');
  }
  assert.deepEqual(lines, ['Schnittpunkte: 1 von höchstens 255', 'Gewichtssumme: 1.00',
                           'Minimum f = 0.00 an 1 Schnittpunkt:', '  P1 (3.00 / 4.00)']);
  // Restored as changed: leaving asks again, and the draft is still there.
  asked = null;
  await reloadEditor(page);
  assert.equal(asked, 'beforeunload');
  await restoreDraft(page);

  // Saved, the draft is gone, and the next start asks nothing.
  const download = page.waitForEvent('download');
  await click(page, 760, 300);
  await settledPicture(page, 1530, 720);
  await page.keyboard.press('Control+S');
  assert.equal((await download).suggestedFilename(), 'karte.ini');
  await waitForStoredDrafts(page, 0);
  asked = null;
  await reloadEditor(page);
  assert.equal(asked, null);
  assert.equal(await draftQuestion(page), undefined);
  await context.close();
});

test('Zwei Tabs der Kartenwerkstatt: jeder hat seinen Entwurf, ein neuer bietet nur den eines geschlossenen an', limit, async () => {
  const context = await newContext();
  const first = await editorWithOneSite(context);
  await waitForStoredDrafts(first, 1);
  // The first tab is open: its draft is its own.
  const second = await openPage(context, 'kartenwerkstatt.html');
  await settledPicture(second, 1530, 720);
  assert.equal(await draftQuestion(second), undefined);
  await click(second, 9 + 60 + 5 * 60, 28 + 600 - 2 * 60);
  await waitForStoredDrafts(second, 2);
  second.on('dialog', (dialog) => dialog.accept());
  await second.close({ runBeforeUnload: true });
  await second.waitForEvent('close');
  // The second's, left behind, is offered to the next tab, and restored there.
  const third = await openPage(context, 'kartenwerkstatt.html');
  await settledPicture(third, 1530, 720);
  assert.ok(await draftQuestion(third));
  await restoreDraft(third);
  await click(third, 760, 577);
  for (let i = 0; i < 3; ++i)
    await third.keyboard.press('ArrowDown');
  assert.equal(await copiedLine(third), '  P1 (5.00 / 2.00)');
  await waitForStoredDrafts(third, 2);
  await context.close();
});

// The mean grey value of each block of a picture's rectangle, the blocks a size in CSS
// pixels at the picture's scale: what stays of a drawing when the pixel ratio changes,
// while each glyph's and line's edges fall elsewhere.
function blockGreys(picture, scale, [left, top, width, height], block) {
  const greys = [];
  for (let by = 0; by + block <= height; by += block)
    for (let bx = 0; bx + block <= width; bx += block) {
      let sum = 0, count = 0;
      for (let y = Math.floor((top + by) * scale); y < Math.floor((top + by + block) * scale); ++y)
        for (let x = Math.floor((left + bx) * scale); x < Math.floor((left + bx + block) * scale); ++x) {
          const i = (picture.width * y + x) * 4;
          sum += (picture.data[i] * 3 + picture.data[i + 1] * 6 + picture.data[i + 2]) / 10;
          ++count;
        }
      greys.push(sum / count);
    }
  return greys;
}

// Each part of the window, a rectangle in CSS pixels, drawn in the picture as in the one
// at 100 %: their blocks' mean grey values apart by less than 8 of 255 on average.
function assertDrawnAsAt100(whole, shown, width, parts, label) {
  const factor = shown.width / width;
  for (const [name, part] of Object.entries(parts)) {
    const expected = blockGreys(whole, 1, part, 8), got = blockGreys(shown, factor, part, 8);
    const difference = expected.reduce((sum, grey, i) => sum + Math.abs(grey - got[i]), 0) / expected.length;
    assert.ok(difference < 8, `${name} ${label}: mittlere Abweichung der Blöcke ${difference.toFixed(1)}`);
  }
}

// The program window's parts, each of which must be drawn: the map area, and the panel
// with the chooser, the readout, the listing, the weights and the buttons.
const programParts = { Karte: [4, 4, 660, 660], Tafel: [668, 0, 205, 669] };

test('Das Programm bei jedem Zoom: das ganze Fenster ist gezeichnet wie bei 100 %', limit, async () => {
  const shownAt = async (zoom) => {
    const context = await browser.newContext({ viewport: { width: 1600, height: 1000 }, deviceScaleFactor: zoom });
    const page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
    await click(page, 4 + 330, 4 + 330);
    await settledPicture(page, 873, 669);
    const picture = await windowPicture(page, 873, 669);
    await context.close();
    return picture;
  };
  const whole = await shownAt(1);
  for (const zoom of [0.5, 0.67, 0.8, 1.25, 1.5, 3])
    assertDrawnAsAt100(whole, await shownAt(zoom), 873, programParts, `bei ${zoom * 100} %`);
});

// The browser's zoom (Ctrl and + or -) or a move to a screen of another pixel density,
// while the page is open: the ratio of device pixels to CSS pixels changes, the page's
// CSS size stays. The browser keeps the ratio while the session that set it is open.
async function ratioChanger(page) {
  const cdp = await page.context().newCDPSession(page);
  ratioSessions.set(page, cdp);
  return async (ratio) => {
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 1600, height: 1000, deviceScaleFactor: ratio, mobile: false });
    // The browser keeps the ratio in single precision: 0.67 is 0.6700000166893005.
    await page.waitForFunction((r) => Math.abs(window.devicePixelRatio - r) < 1e-6, ratio);
  };
}

test('Das Programm, der Zoom in der offenen Seite geändert: gezeichnet wie bei 100 %, ein Klick trifft denselben Punkt', limit, async () => {
  const context = await newContext();
  const page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  // The press at (4.50 / 4.50) of the map, again after each change, and the readout read
  // as a user copies it: a press elsewhere would move the pin and change the readout. The
  // first round, at 100 %, draws the picture the others are compared with.
  const changeRatio = await ratioChanger(page);
  const readout = async () => copiedText(page, 760, 83);
  await click(page, 4 + 330, 4 + 330);
  await readout();
  let whole;
  for (const ratio of [1, 1.5, 0.67, 3, 1.25, 0.5, 0.8, 1]) {
    await changeRatio(ratio);
    await click(page, 4 + 330, 4 + 330);
    await settledPicture(page, 873, 669);
    const shown = await windowPicture(page, 873, 669);
    whole ??= shown;
    assertDrawnAsAt100(whole, shown, 873, programParts, `nach dem Wechsel auf ${ratio * 100} %`);
    assert.equal(await readout(), '(4.50 / 4.50)  ->  16.25', `bei ${ratio * 100} %`);
  }
  await context.close();
});

test('Das Programm, der Zoom geändert, während ein Meldungsfenster offen ist: gezeichnet wie bei 100 %', limit, async () => {
  const context = await newContext();
  // The map "null" has the weight sum 0: an information box says so as the map loads,
  // before the program's loop runs. The mouse on its button "OK" makes the box draw again.
  const page = await openPage(context, 'vadoredizavoz.html?karte=null');
  const changeRatio = await ratioChanger(page);
  const hover = async () => {
    const away = await windowPoint(page, 760, 300), button = await windowPoint(page, 595, 329);
    await page.mouse.move(away.x, away.y);
    await page.mouse.move(button.x, button.y);
    await settledPicture(page, 873, 669);
    return windowPicture(page, 873, 669);
  };
  const whole = await hover();
  await changeRatio(1.5);
  // The box, a small part of the map area's blocks, compared on its own too.
  assertDrawnAsAt100(whole, await hover(), 873, { ...programParts, Meldungsfenster: [208, 212, 436, 140] },
                     'nach dem Wechsel auf 150 %');
  await click(page, 595, 329);
  await settledPicture(page, 873, 669);
  assert.match(await copiedText(page, 760, 300), /\(9\.00 \/ 3\.00\) \| 0\.00/);
  await context.close();
});

// The editor window's parts: the menu bar, the map area, the middle panels (the title,
// the sites, the forbidden regions, the analysis) and the right ones (the proof, the
// weight's plot).
const editorParts = { Menü: [0, 0, 1530, 24], Karte: [9, 28, 660, 660], Mitte: [680, 28, 410, 670],
                      Rechts: [1100, 28, 425, 670] };

test('Die Kartenwerkstatt, der Zoom in der offenen Seite geändert: gezeichnet wie bei 100 %, ein Klick setzt den Ort am Punkt', limit, async () => {
  const context = await newContext();
  const whole = await windowPicture(await editorWithOneSite(context), 1530, 720);
  const page = await openPage(context, 'kartenwerkstatt.html');
  await (await ratioChanger(page))(1.5);
  await click(page, 9 + 60 + 3 * 60, 28 + 600 - 4 * 60);
  await settledPicture(page, 1530, 720);
  assertDrawnAsAt100(whole, await windowPicture(page, 1530, 720), 1530, editorParts, 'nach dem Wechsel auf 150 %');
  await click(page, 760, 577);
  for (let i = 0; i < 3; ++i)
    await page.keyboard.press('ArrowDown');
  assert.equal(await copiedLine(page), '  P1 (3.00 / 4.00)');
  await context.close();
});

// Two fingers on the touch screen, from points spread by `from` on either side of the
// centre to points spread by `to`, the centre moved by `shift`, as in a pinch and pan.
async function twoFingers(page, centre, from, to, shift = { x: 0, y: 0 }) {
  const cdp = await page.context().newCDPSession(page);
  const at = (t) => {
    const spread = from + (to - from) * t, x = centre.x + shift.x * t, y = centre.y + shift.y * t;
    return [{ x: x - spread, y, id: 0 }, { x: x + spread, y, id: 1 }];
  };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (let step = 1; step <= 20; ++step)
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(step / 20) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
  await page.waitForTimeout(300);
}

test('Auf dem Tablet: zwei Finger zoomen und verschieben die Seite über dem Fenster, ein Finger klickt', limit, async () => {
  const context = await tabletContext(tablets[0]);
  const page = await openPage(context, 'vadoredizavoz.html?karte=kasten');
  await tap(page, 4 + 330, 4 + 330);
  await settledPicture(page, 873, 669);
  assert.equal(await copiedText(page, 760, 83), '(4.50 / 4.50)  ->  16.25');

  const viewport = () => page.evaluate(() => ({ scale: visualViewport.scale, left: visualViewport.offsetLeft, top: visualViewport.offsetTop }));
  const start = await viewport();
  // Over the map area, where the fingers are in the window's canvas.
  const centre = await windowPoint(page, 330, 330);
  await twoFingers(page, centre, 40, 160);
  const zoomed = await viewport();
  assert.ok(zoomed.scale > start.scale * 2, `Maßstab ${start.scale} -> ${zoomed.scale}`);
  await twoFingers(page, { x: 500, y: 400 }, 100, 100, { x: -200, y: -150 });
  const panned = await viewport();
  assert.ok(panned.left > zoomed.left + 50 && panned.top > zoomed.top + 50, JSON.stringify({ zoomed, panned }));
  await context.close();
});

// Loading on a school's network (20 Mbit/s, 40 ms): the status line counts the bytes of
// the code and the folder's package as they arrive, in the size the server sends them,
// up to their whole; at the next visit the browser asks only for the page again.
test('Das Laden im Schulnetz: die Statuszeile zählt die übertragenen Bytes, der zweite Besuch holt nur die Seite', limit, async () => {
  const context = await newContext();
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 });
  await page.addInitScript(() => {
    window.statusTexts = [];
    new MutationObserver(() => window.statusTexts.push(document.getElementById('status')?.textContent))
      .observe(document, { subtree: true, childList: true, characterData: true });
  });
  await page.goto(url + 'vadoredizavoz.html');
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  const { texts, sent } = await page.evaluate(() => ({
    texts: window.statusTexts,
    sent: performance.getEntriesByType('resource').filter((entry) => /\.(wasm|data)$/.test(entry.name))
      .reduce((sum, entry) => sum + entry.encodedBodySize, 0),
  }));
  const counts = texts.filter((text) => text?.includes(' von ')).map((text) => {
    const match = text.match(/^Das Programm wird geladen … (\d+,\d) von (\d+,\d) MB$/);
    assert.ok(match, text);
    return match.slice(1).map((number) => Number(number.replace(',', '.')));
  });
  assert.ok(counts.length > 10, `${counts.length} Zählungen: ${texts}`);
  const total = counts[0][1];
  assert.ok(Math.abs(total - sent / 1e6) < 0.1, `${total} MB angezeigt, ${sent / 1e6} MB übertragen`);
  assert.ok(counts.every(([arrived, whole], i) => whole === total && (i === 0 || arrived >= counts[i - 1][0])), texts.join('\n'));
  assert.deepEqual(counts.at(-1), [total, total]);

  const asked = [];
  const listen = (request) => asked.push(new URL(request.url, 'http://x').pathname);
  server.on('request', listen);
  await page.goto(url + 'vadoredizavoz.html');
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
  server.off('request', listen);
  assert.deepEqual(asked.filter((path) => path !== '/favicon.ico'), ['/vadoredizavoz.html']);
  await context.close();
});

// A file that does not arrive stops the loading with a German message, whatever the
// reason; code the server sends with another type than application/wasm still starts.
test('Das Laden: eine fehlende Datei meldet sich, Code mit anderem Typ läuft', limit, async () => {
  const cases = [
    { file: '.wasm', handle: (route) => route.fulfill({ status: 404 }), says: /^Das Programm konnte nicht geladen werden \(vadoredizavoz\.[0-9a-f]{8}\.wasm: HTTP 404\)\. Bitte die Seite neu laden\.$/ },
    { file: '.data', handle: (route) => route.abort(), says: /^Das Programm konnte nicht geladen werden \(karten\.[0-9a-f]{8}\.data: keine Verbindung\)\. Bitte die Seite neu laden\.$/ },
    { file: '.wasm', handle: async (route) => {
      const response = await route.fetch();
      await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
    }, says: null },
  ];
  for (const { file, handle, says } of cases) {
    const context = await newContext();
    const page = await context.newPage();
    await page.route((address) => address.pathname.endsWith(file), handle);
    await page.goto(url + 'vadoredizavoz.html');
    if (says) {
      await page.waitForFunction(() => document.getElementById('status').textContent.includes('nicht geladen'));
      assert.match(await page.locator('#status').textContent(), says);
    } else {
      await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 60000 });
    }
    await context.close();
  }
});
