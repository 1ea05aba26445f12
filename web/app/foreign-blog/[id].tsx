import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ForeignBlogScreenRoute() {
  return <PlaceholderScreen name="ForeignBlogScreen" english />;
}
