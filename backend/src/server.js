import { buildApp } from './app.js';
import { mirrorPort } from './lib/mirror.js';
import { buildMirror } from './mirror.js';

const port = Number(process.env.PORT ?? 8787);
const app = await buildApp({ printOtp: true });

await app.listen({ port, host: '127.0.0.1' });
console.log(`sample backend on http://127.0.0.1:${port}`);
const mirror = await buildMirror(app.state);
await mirror.listen({ port: mirrorPort(), host: '127.0.0.1' });

for (const signal of ['SIGINT', 'SIGTERM']) {
  process.once(signal, () => {
    Promise.all([app.close(), mirror.close()]).finally(() => process.exit(0));
  });
}
