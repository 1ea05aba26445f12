import { api } from '@/services/api';
import { acknowledgedReply, asRecords, numberField, ownField, recordReply, textField } from '@/services/replyShapes';

export type Notification = {
  id: string;
  title: string;
  description: string;
  created_at: string;
  is_read: boolean;
};

export type NotificationPage = {
  results: Notification[];
  unread_count: number;
};

function readNotification(raw: Record<string, unknown>, index: number): Notification {
  return {
    id: textField(raw, 'id') || `#${index}`,
    title: textField(raw, 'title'),
    description: textField(raw, 'description'),
    created_at: textField(raw, 'created_at'),
    is_read: ownField(raw, 'is_read') === true,
  };
}

export async function getNotifications(): Promise<NotificationPage> {
  const data = recordReply(await api.get('/notifications/'));
  const unread = numberField(data, 'unread_count');
  return {
    results: asRecords(ownField(data, 'results')).map(readNotification),
    unread_count: unread !== undefined && unread > 0 ? Math.floor(unread) : 0,
  };
}

// The backend marks every notification of the user read; the reply is not read.
export async function markNotificationsRead(): Promise<void> {
  acknowledgedReply(await api.post('/notifications/'));
}

// Push messages are not delivered to this application: both operations are
// placeholders that the auth provider calls and that do nothing.
export async function registerPushToken(): Promise<void> {}

export async function configurePushNotifications(): Promise<void> {}
