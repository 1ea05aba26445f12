import { HttpError, notFound } from '../lib/errors.js';
import { one } from '../lib/params.js';
import { BROKEN_ARTICLE_ID } from '../seed/articles.js';

const text = (value) => (typeof value === 'string' ? value : '');

// The list omits nothing but the body; a missing view count stays missing.
function articleRecord(article) {
  const { view_count: views, ...rest } = article;
  return views === undefined ? rest : { ...rest, view_count: views };
}

export default async function articleRoutes(app) {
  const { state } = app;

  app.get('/articles/', async (request) => {
    const q = text(one(request.query.q)).trim().toLowerCase();
    const list = q
      ? state.articles.filter((a) => [a.title, a.short_description, a.category].join(' ').toLowerCase().includes(q))
      : state.articles;
    return { count: list.length, results: list.map(articleRecord) };
  });

  app.get('/articles/:id/', async (request, reply) => {
    const { id } = request.params;
    // An article whose page the server cannot build: an empty 500.
    if (id === BROKEN_ARTICLE_ID) return reply.code(500).send();
    const article = state.articles.find((a) => a.id === id);
    // English on purpose: the wording a generic server gives to a missing object.
    if (!article) throw notFound('Not found.');
    return articleRecord(article);
  });

  app.get('/contact/', async () => ({ results: state.contactChannels }));

  app.post('/contact/', async (request, reply) => {
    const body = request.body ?? {};
    const fields = ['name', 'phone', 'email', 'subject', 'message'];
    const message = Object.fromEntries(fields.map((f) => [f, text(body[f])]));
    if (!message.message.trim()) throw new HttpError(400, { message: ['متن پیام را وارد کنید.'] });
    state.contactMessages.push({ ...message, at: new Date().toISOString() });
    return reply.code(201).send({ detail: 'پیام شما دریافت شد.' });
  });
}
