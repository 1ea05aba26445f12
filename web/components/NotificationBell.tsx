// Minimal bell: shown to a signed-in user and opens the notifications page; the
// unread count arrives with the notifications service.
import { useRouter } from 'expo-router';
import { useAuth } from '@/providers/AuthProvider';
import { BadgedIconButton } from './BadgedIconButton';
import { countBadgeText } from './countBadge';

export function NotificationBell() {
  const { user } = useAuth();
  const router = useRouter();
  if (!user) return null;

  return (
    <BadgedIconButton
      icon="notifications-outline"
      label="اعلانها"
      badge={countBadgeText(0)}
      onPress={() => router.push('/account/notifications')}
    />
  );
}
