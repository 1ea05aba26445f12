import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function NewTicketScreenRoute() {
  return <PlaceholderScreen name="NewTicketScreen" />;
}
