import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function DocumentScreenRoute() {
  return <PlaceholderScreen name="DocumentScreen" />;
}
