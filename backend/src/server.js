import Fastify from 'fastify';

const port = Number(process.env.PORT ?? 8787);
const app = Fastify({ logger: false });

app.get('/__test__/health', async () => ({ ok: true }));

await app.listen({ port, host: '127.0.0.1' });
console.log(`sample backend on http://127.0.0.1:${port}`);
