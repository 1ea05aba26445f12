import type { Ionicons } from '@/components/icons';
import type { ComponentProps } from 'react';

import type { Ticket, TicketMessage } from '@/services/tickets';

type IconName = ComponentProps<typeof Ionicons>['name'];

export const TICKET_SUBJECT_MAX = 180;
export const TICKET_MESSAGE_MAX = 5000;

export const TICKET_CATEGORIES: readonly { value: string; label: string; icon: IconName }[] = [
  { value: 'general', label: 'عمومی', icon: 'chatbubble-ellipses-outline' },
  { value: 'courses', label: 'دورهها', icon: 'book-outline' },
  { value: 'payment', label: 'پرداخت', icon: 'card-outline' },
  { value: 'shop', label: 'فروشگاه', icon: 'bag-handle-outline' },
  { value: 'technical', label: 'مشکل فنی', icon: 'construct-outline' },
];

export const TICKET_PRIORITIES: readonly { value: string; label: string }[] = [
  { value: 'low', label: 'کم' },
  { value: 'normal', label: 'عادی' },
  { value: 'high', label: 'زیاد' },
];

export const TICKET_STATUS_ICONS: Readonly<Record<string, IconName>> = {
  open: 'time-outline',
  answered: 'checkmark-circle-outline',
  closed: 'lock-closed-outline',
};

export function statusIcon(status: string): IconName {
  return Object.prototype.hasOwnProperty.call(TICKET_STATUS_ICONS, status) ? TICKET_STATUS_ICONS[status] : 'time-outline';
}

export function statusColor(status: string, palette: { primary: string; muted: string }): string {
  if (status === 'answered') return '#14E0A5';
  if (status === 'closed') return palette.muted;
  return palette.primary;
}

const PERSIAN_NUMBER = new Intl.NumberFormat('fa-IR');

export function persianNumber(value: number): string {
  return PERSIAN_NUMBER.format(value);
}

// A reply shows at once: the ticket waits for support again and gains the message.
export function withReply(ticket: Ticket, message: TicketMessage): Ticket {
  return {
    ...ticket,
    status: 'open',
    status_label: 'در انتظار پاسخ',
    message_count: ticket.message_count + 1,
    messages: [...ticket.messages, message],
  };
}
