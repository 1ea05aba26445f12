import { api } from '@/services/api';
import { acknowledgedReply, asRecords, ownField, recordReply, textField } from '@/services/replyShapes';

export type ContactChannel = { id: string; title: string; value: string };

export type ContactMessage = {
  name: string;
  phone: string;
  email: string;
  subject: string;
  message: string;
};

export async function getContactChannels(): Promise<ContactChannel[]> {
  const data = recordReply(await api.get('/contact/'));
  return asRecords(ownField(data, 'results')).map((raw, index) => ({
    id: textField(raw, 'id') || `#${index}`,
    title: textField(raw, 'title'),
    value: textField(raw, 'value'),
  }));
}

// Sent exactly as typed; the reply is not read, only its success counts.
export async function sendContactMessage(message: ContactMessage): Promise<void> {
  acknowledgedReply(await api.post('/contact/', message));
}
