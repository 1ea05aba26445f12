import { ProfileScreen } from '@/screens/account/ProfileScreen';

export default function ProfileScreenRoute() {
  return <ProfileScreen />;
}
