import { serveSite, startBrowser } from './site_server.mjs';
const { server, url } = await serveSite(process.argv[2]);
const browser = await startBrowser();
const page = await browser.newPage({ viewport: { width: 1560, height: 1040 } });
page.on('console', (m) => console.log('console:', m.text()));
page.on('pageerror', (e) => console.log('pageerror:', e.message));
page.on('requestfailed', (r) => console.log('failed:', r.url()));
page.on('response', (r) => { if (r.status() >= 400) console.log('status', r.status(), r.url()); });
const t0 = Date.now();
await page.goto(url + (process.argv[3] || 'vadoredizavoz.html'));
try {
  await page.waitForFunction(() => document.body.dataset.programm === 'Running', null, { timeout: 40000 });
  console.log('running after', Date.now() - t0, 'ms');
  await page.waitForTimeout(3000);
} catch (e) { console.log('timeout; status', await page.evaluate(() => [document.body.dataset.programm, window.programm.crashed, window.programm.exitCode, window.programm.exitText].join(' | '))); }
await page.screenshot({ path: process.argv[4] || '/tmp/look.png' });
await browser.close();
server.close();
