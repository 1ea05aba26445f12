import { PersianOnly } from '@/components/PersianOnly';
import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ProductScreenRoute() {
  return (
    <PersianOnly>
      <PlaceholderScreen name="ProductScreen" />
    </PersianOnly>
  );
}
