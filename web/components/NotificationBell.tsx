import { useRouter } from 'expo-router';
import { NavigationContext } from 'expo-router/build/react-navigation/native';
import { useContext, useEffect, useState } from 'react';

import { useAuth } from '@/providers/AuthProvider';
import { getNotifications } from '@/services/notifications';
import { BadgedIconButton } from './BadgedIconButton';
import { countBadgeText } from './countBadge';

// The name stays the same whatever the count: the unread count is the badge's to show.
export const NOTIFICATION_BELL_LABEL = 'اعلانها';

// The unread count is read each time the carrying screen gains focus and when
// another user signs in while it is focused; a reply that arrives after the
// screen lost focus is dropped, and a failure keeps the last count. Outside a
// navigator (a screen drawn on its own) the bell counts as always focused.
export function NotificationBell() {
  const { user } = useAuth();
  const router = useRouter();
  const navigation = useContext(NavigationContext);
  const userId = user?.id;
  const [count, setCount] = useState(0);

  useEffect(() => {
    if (userId === undefined || userId === null) {
      setCount(0);
      return;
    }
    let focused = false;
    let latest = 0;
    const load = () => {
      focused = true;
      const request = ++latest;
      getNotifications().then(
        (page) => {
          if (focused && request === latest) setCount(page.unread_count);
        },
        () => {},
      );
    };
    if (!navigation || navigation.isFocused()) load();
    // The first focus event may follow a load already started at mount.
    const offFocus = navigation?.addListener('focus', () => {
      if (!focused) load();
    });
    const offBlur = navigation?.addListener('blur', () => {
      focused = false;
    });
    return () => {
      focused = false;
      offFocus?.();
      offBlur?.();
    };
  }, [navigation, userId]);

  if (!user) return null;
  return (
    <BadgedIconButton
      icon="notifications-outline"
      label={NOTIFICATION_BELL_LABEL}
      badge={countBadgeText(count)}
      onPress={() => router.push('/account/notifications')}
    />
  );
}
