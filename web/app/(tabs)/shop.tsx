import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ShopScreenRoute() {
  return <PlaceholderScreen name="ShopScreen" />;
}
