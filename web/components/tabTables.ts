import type { IoniconName } from './FuturisticTabItem';

export type TabButton = { route: string; label: string; icon: IoniconName };

// Laid out right to left: courses is the rightmost button, home the middle one.
export const IRANIAN_TABS: readonly TabButton[] = [
  { route: 'courses', label: 'دورهها', icon: 'grid' },
  { route: 'my-courses', label: 'دورههای من', icon: 'play-circle' },
  { route: 'index', label: 'خانه', icon: 'home' },
  { route: 'shop', label: 'فروشگاه', icon: 'bag-handle' },
  { route: 'profile', label: 'پروفایل', icon: 'person' },
];

// Laid out left to right.
export const FOREIGN_TABS: readonly TabButton[] = [
  { route: 'index', label: 'Home', icon: 'home' },
  { route: 'courses', label: 'Courses', icon: 'grid' },
  { route: 'blogs', label: 'Blogs', icon: 'newspaper' },
  { route: 'contact', label: 'Contact', icon: 'mail' },
];
