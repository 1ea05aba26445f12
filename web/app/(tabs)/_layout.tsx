import { Tabs } from 'expo-router/js-tabs';
import { useEffect, useState } from 'react';
import { HiddenInPlace } from '@/components/a11y/HiddenInPlace';
import { InertUnlessFocused } from '@/components/a11y/InertUnlessFocused';
import { FuturisticTabBar } from '@/components/FuturisticTabBar';
import { PersianOnly } from '@/components/PersianOnly';
import { screenInBoundary } from '@/components/ScreenErrorBoundary';
import { TabScreenHeader } from '@/components/TabScreenHeader';
import { useAuth } from '@/providers/AuthProvider';
import { useTheme } from '@/theme/ThemeProvider';

const TAB_HEADERS: readonly { name: string; title?: string; subTitle?: string }[] = [
  { name: 'index' },
  { name: 'courses', title: 'دورهها', subTitle: 'مهارتی که لازم داری رو سریعتر پیدا کن.' },
  { name: 'shop', title: 'فروشگاه', subTitle: 'ابزار و تجهیزات مورد نیاز خودروی شما' },
  { name: 'my-courses', title: 'دورههای من', subTitle: 'کتابخانه آموزشی شما' },
  { name: 'profile', title: 'پروفایل', subTitle: 'حساب کاربری من' },
  { name: 'blogs', title: 'مجله', subTitle: 'مطالب کوتاه و کاربردی برای عیبیابی بهتر خودرو.' },
];

const PersianScreen = screenInBoundary();

function PersianTabs() {
  const { user, loading, validateSession } = useAuth();
  const { colors } = useTheme();
  const userId = user?.id;

  // A dead session signs the user out inside the auth provider; the result is not needed here.
  useEffect(() => {
    if (!loading && userId !== undefined) void validateSession().catch(() => {});
  }, [loading, userId, validateSession]);

  // Nothing of the group shows while the signed-in state loads. The first load draws nothing at
  // all; a later one (`refresh`, e.g. after a profile save) hides the navigator in place, since
  // unmounting it would lose the open tab and bring the user back to the home.
  const [loadedOnce, setLoadedOnce] = useState(!loading);
  if (!loading && !loadedOnce) setLoadedOnce(true);

  if (!loadedOnce) return null;
  return (
    <HiddenInPlace hidden={loading}>
      <Tabs
        tabBar={(props) => <FuturisticTabBar state={props.state} navigation={props.navigation} variant="iranian" />}
        screenOptions={{ sceneStyle: { backgroundColor: colors.background } }}
        screenLayout={PersianScreen}
      >
        {TAB_HEADERS.map(({ name, title, subTitle }) => (
          <Tabs.Screen
            key={name}
            name={name}
            options={
              title
                ? {
                    header: () => (
                      <InertUnlessFocused>
                        <TabScreenHeader title={title} subTitle={subTitle} />
                      </InertUnlessFocused>
                    ),
                  }
                : { headerShown: false }
            }
          />
        ))}
      </Tabs>
    </HiddenInPlace>
  );
}

export default function TabsLayout() {
  return (
    <PersianOnly>
      <PersianTabs />
    </PersianOnly>
  );
}
