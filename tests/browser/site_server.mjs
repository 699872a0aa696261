// The built site served on 127.0.0.1 (at a port the system picks) as a plain static server
// would serve it: each file as stored, never cached, and with `gzip` compressed for a browser
// that accepts it. Shared by the browser test and the figures' browser demo.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// Resolves with the listening server and its origin ("http://127.0.0.1:PORT"). `rewrite(name,
// body)` may give another body for the file at URL path `name`; `sent(request, bytes)` hears
// the size of each answer as sent.
export async function serveSite(siteDir, { gzip = false, rewrite = null, sent = null } = {}) {
  const root = path.resolve(siteDir);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    if (rewrite) body = rewrite(name, body);
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-store' };
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    if (sent) sent(request, body.length);
    response.writeHead(200, headers).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}
