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

type KeyPress = { key?: string; shiftKey?: boolean; isComposing?: boolean; keyCode?: number };

// Enter sends the message; Shift+Enter is a new line, and an Enter that ends a composition
// (an input method) belongs to the composition.
export function isSendKey(event: KeyPress): boolean {
  return event.key === 'Enter' && !event.shiftKey && !event.isComposing && event.keyCode !== 229;
}
