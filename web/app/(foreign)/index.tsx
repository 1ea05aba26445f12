import { ForeignHomeScreen } from '@/screens/foreign/ForeignHomeScreen';

export default ForeignHomeScreen;
