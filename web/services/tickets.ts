import { api } from '@/services/api';
import { asRecords, idSegment, numberField, ownField, recordReply, textField, unexpectedReply } from '@/services/replyShapes';

export type TicketStatus = 'open' | 'answered' | 'closed' | string;

export type TicketSummary = {
  id: number;
  subject: string;
  status: TicketStatus;
  status_label: string;
  category_label: string;
  message_count: number;
  last_message_at: string;
};

export type TicketMessage = {
  id: string;
  message: string;
  sender_name: string;
  is_staff_reply: boolean;
  created_at: string;
};

export type Ticket = TicketSummary & {
  priority_label: string;
  created_at: string;
  messages: TicketMessage[];
};

export type NewTicket = {
  subject: string;
  message: string;
  category: string;
  priority: string;
};

function readSummary(raw: unknown): TicketSummary {
  return {
    id: numberField(raw, 'id') ?? 0,
    subject: textField(raw, 'subject'),
    status: textField(raw, 'status'),
    status_label: textField(raw, 'status_label'),
    category_label: textField(raw, 'category_label'),
    message_count: numberField(raw, 'message_count') ?? 0,
    last_message_at: textField(raw, 'last_message_at'),
  };
}

export function readTicketMessage(raw: unknown, index = 0): TicketMessage {
  return {
    id: textField(raw, 'id') || `#${index}`,
    message: textField(raw, 'message'),
    sender_name: textField(raw, 'sender_name'),
    is_staff_reply: ownField(raw, 'is_staff_reply') === true,
    created_at: textField(raw, 'created_at'),
  };
}

export function readTicket(raw: unknown): Ticket {
  return {
    ...readSummary(raw),
    priority_label: textField(raw, 'priority_label'),
    created_at: textField(raw, 'created_at'),
    messages: asRecords(ownField(raw, 'messages')).map(readTicketMessage),
  };
}

// Only the first page is ever read.
export async function getTickets(): Promise<TicketSummary[]> {
  return asRecords(ownField(recordReply(await api.get('/tickets/')), 'results')).map(readSummary);
}

export async function getTicket(id: number): Promise<Ticket> {
  return readTicket(recordReply(await api.get(`/tickets/${idSegment(id)}/`)));
}

// The new ticket is opened by its id: a reply without one filed nothing that can be shown.
export async function createTicket(ticket: NewTicket): Promise<{ id: number }> {
  const reply = await api.post('/tickets/', ticket);
  const id = numberField(recordReply(reply), 'id');
  if (id === undefined) throw unexpectedReply(reply);
  return { id };
}

// The new message joins the conversation as the server wrote it, so the reply must carry it.
export async function replyToTicket(id: number, message: string): Promise<TicketMessage> {
  const reply = await api.post(`/tickets/${idSegment(id)}/`, { message });
  const sent = recordReply(reply);
  if (typeof ownField(sent, 'message') !== 'string') throw unexpectedReply(reply);
  return readTicketMessage(sent);
}
