import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ForeignHomeScreenRoute() {
  return <PlaceholderScreen name="ForeignHomeScreen" english />;
}
