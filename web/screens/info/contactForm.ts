import type { ContactMessage } from '@/services/contact';

export const EMPTY_CONTACT_FORM: ContactMessage = { name: '', phone: '', email: '', subject: '', message: '' };

// After a successful send the subject and message are emptied, but only where the
// field still holds what was sent: text typed while the send ran survives.
export function clearSentFields(current: ContactMessage, sent: ContactMessage): ContactMessage {
  return {
    ...current,
    subject: current.subject === sent.subject ? '' : current.subject,
    message: current.message === sent.message ? '' : current.message,
  };
}
