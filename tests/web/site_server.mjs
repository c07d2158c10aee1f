// The site folder served over HTTP on a free port of the loopback address, as a well
// configured static web server serves it (compressed, and cached as the README's lines for
// nginx and Apache say), and
// Debian's Chromium started headless with WebGL through its software renderer, which the
// WebAssembly platform of Qt draws with.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.svg': 'image/svg+xml',
};

export async function serveSite(folder) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? path + 'index.html' : path);
    // A browser keeps what it fetched and asks again whether it is still current.
    let modified;
    try {
      modified = (await stat(file)).mtime.toUTCString();
    } catch {
      response.writeHead(404);
      return response.end();
    }
    if (request.headers['if-modified-since'] === modified) {
      response.writeHead(304);
      return response.end();
    }
    // Every file but the pages is named after its content: a browser may keep it for a
    // year without asking; a page it asks for at every visit.
    const cache = extname(file) === '.html' ? 'no-cache' : 'public, max-age=31536000, immutable';
    const type = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                   'Cache-Control': cache, 'Last-Modified': modified };
    // The compressed form beside the file, where the browser takes it, as the README's
    // server lines send it.
    const accepted = request.headers['accept-encoding'] || '';
    for (const [encoding, ending] of [['br', '.br'], ['gzip', '.gz']])
      if (accepted.includes(encoding))
        try {
          const body = await readFile(file + ending);
          response.writeHead(200, { ...type, 'Content-Encoding': encoding, Vary: 'Accept-Encoding',
                                    'Content-Length': body.length });
          return response.end(body);
        } catch {}
    try {
      const body = await readFile(file);
      response.writeHead(200, { ...type, 'Content-Length': body.length });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function startBrowser() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'],
  });
}
