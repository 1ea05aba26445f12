import { requireUser } from '../lib/auth.js';
import { badRequest, notFound } from '../lib/errors.js';
import {
  STAFF_NAME,
  TICKET_CATEGORIES,
  TICKET_PRIORITIES,
  TICKET_STATUS_LABELS,
} from '../seed/tickets.js';

const text = (value) => (typeof value === 'string' ? value : '');
const own = (table, key) => Object.prototype.hasOwnProperty.call(table, key);

function lastMessageAt(ticket) {
  return ticket.messages.at(-1)?.created_at ?? ticket.created_at;
}

function summary(ticket) {
  return {
    id: ticket.id,
    subject: ticket.subject,
    status: ticket.status,
    status_label: TICKET_STATUS_LABELS[ticket.status],
    category: ticket.category,
    category_label: TICKET_CATEGORIES[ticket.category],
    priority: ticket.priority,
    message_count: ticket.messages.length,
    last_message_at: lastMessageAt(ticket),
  };
}

function detail(ticket) {
  return {
    ...summary(ticket),
    priority_label: TICKET_PRIORITIES[ticket.priority],
    created_at: ticket.created_at,
    messages: ticket.messages,
  };
}

function senderName(user) {
  return user.name ?? ([user.first_name, user.last_name].filter(Boolean).join(' ') || user.phone);
}

function nextMessageId(state) {
  return state.tickets.reduce((max, t) => Math.max(max, ...t.messages.map((m) => m.id)), 0) + 1;
}

function ownTicket(state, user, rawId) {
  const id = /^\d{1,9}$/.test(String(rawId)) ? Number(rawId) : NaN;
  const ticket = state.tickets.find((t) => t.id === id && t.userId === user.id);
  if (!ticket) throw notFound('تیکت پیدا نشد.');
  return ticket;
}

// A support agent answers: the ticket is answered and its owner is notified.
export function addStaffReply(state, ticket, message) {
  const entry = {
    id: nextMessageId(state),
    message,
    sender_name: STAFF_NAME,
    is_staff_reply: true,
    created_at: new Date().toISOString(),
  };
  ticket.messages.push(entry);
  ticket.status = 'answered';
  state.notifications.push({
    id: state.notifications.reduce((max, n) => Math.max(max, n.id), 0) + 1,
    userId: ticket.userId,
    title: 'پاسخ به تیکت شما',
    description: `پشتیبانی به تیکت «${ticket.subject}» پاسخ داد.`,
    created_at: entry.created_at,
    is_read: false,
  });
  return entry;
}

export default async function ticketRoutes(app) {
  const { state } = app;

  app.get('/tickets/', async (request) => {
    const user = requireUser(request, state);
    const mine = state.tickets
      .filter((t) => t.userId === user.id)
      .sort((a, b) => Date.parse(lastMessageAt(b)) - Date.parse(lastMessageAt(a)));
    return { count: mine.length, next: null, previous: null, results: mine.map(summary) };
  });

  app.post('/tickets/', async (request, reply) => {
    const user = requireUser(request, state);
    const body = request.body ?? {};
    const subject = text(body.subject).trim();
    const message = text(body.message).trim();
    const errors = {};
    if (!subject) errors.subject = ['موضوع را وارد کنید.'];
    else if (subject.length > 180) errors.subject = ['موضوع حداکثر ۱۸۰ نویسه است.'];
    if (!message) errors.message = ['متن پیام را وارد کنید.'];
    else if (message.length > 5000) errors.message = ['متن پیام حداکثر ۵۰۰۰ نویسه است.'];
    if (!own(TICKET_CATEGORIES, text(body.category))) errors.category = ['دسته‌بندی معتبر نیست.'];
    if (!own(TICKET_PRIORITIES, text(body.priority))) errors.priority = ['اولویت معتبر نیست.'];
    if (Object.keys(errors).length) throw badRequest(errors);
    const now = new Date().toISOString();
    const ticket = {
      id: state.tickets.reduce((max, t) => Math.max(max, t.id), 0) + 1,
      userId: user.id,
      subject,
      category: body.category,
      priority: body.priority,
      status: 'open',
      created_at: now,
      messages: [{ id: nextMessageId(state), message, sender_name: senderName(user), is_staff_reply: false, created_at: now }],
    };
    state.tickets.push(ticket);
    return reply.code(201).send(detail(ticket));
  });

  app.get('/tickets/:id/', async (request) => detail(ownTicket(state, requireUser(request, state), request.params.id)));

  app.post('/tickets/:id/', async (request, reply) => {
    const user = requireUser(request, state);
    const ticket = ownTicket(state, user, request.params.id);
    if (ticket.status === 'closed') throw badRequest({ detail: 'این تیکت بسته شده است.' });
    const message = text(request.body?.message).trim();
    if (!message) throw badRequest({ message: ['متن پیام را وارد کنید.'] });
    if (message.length > 5000) throw badRequest({ message: ['متن پیام حداکثر ۵۰۰۰ نویسه است.'] });
    const entry = { id: nextMessageId(state), message, sender_name: senderName(user), is_staff_reply: false, created_at: new Date().toISOString() };
    ticket.messages.push(entry);
    ticket.status = 'open';
    return reply.code(201).send(entry);
  });
}

// Test-only: lets a test play the support agent.
export async function ticketTestRoutes(app) {
  const { state } = app;
  app.post('/tickets/:id/staff-reply', async (request, reply) => {
    const ticket = state.tickets.find((t) => String(t.id) === request.params.id);
    if (!ticket) return reply.code(404).send({ detail: 'no such ticket' });
    const message = text(request.body?.message) || 'پاسخ پشتیبانی';
    return addStaffReply(state, ticket, message);
  });
}
