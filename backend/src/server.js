import { buildApp } from './app.js';

const port = Number(process.env.PORT ?? 8787);
const app = await buildApp({ printOtp: true });

await app.listen({ port, host: '127.0.0.1' });
console.log(`sample backend on http://127.0.0.1:${port}`);

for (const signal of ['SIGINT', 'SIGTERM']) {
  process.once(signal, () => {
    app.close().finally(() => process.exit(0));
  });
}
