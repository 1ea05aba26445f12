import { useFocusEffect, useRouter } from 'expo-router';
import { useCallback, useEffect, useState } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { getNotifications } from '@/services/notifications';
import { BadgedIconButton } from './BadgedIconButton';
import { countBadgeText } from './countBadge';

// The unread count is read each time the carrying screen gains focus and when
// another user signs in while it is focused; a failure keeps the last count.
export function NotificationBell() {
  const { user } = useAuth();
  const router = useRouter();
  const userId = user?.id;
  const [count, setCount] = useState(0);

  useEffect(() => {
    if (userId === undefined || userId === null) setCount(0);
  }, [userId]);

  useFocusEffect(
    useCallback(() => {
      if (userId === undefined || userId === null) return;
      let focused = true;
      getNotifications().then(
        (page) => {
          if (focused) setCount(page.unread_count);
        },
        () => {},
      );
      return () => {
        focused = false;
      };
    }, [userId]),
  );

  if (!user) return null;
  return (
    <BadgedIconButton
      icon="notifications-outline"
      label="اعلانها"
      badge={countBadgeText(count)}
      onPress={() => router.push('/account/notifications')}
    />
  );
}
