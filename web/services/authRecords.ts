// Records of the sign-in area shared by the HTTP client's token store, the device record and
// the auth service. This module imports nothing, so imports between those services run one way.

export type TokenPair = {
  access: string;
  refresh: string;
};

export type User = {
  id: number;
  name: string;
  phone: string;
  avatar?: string | null;
  has_password: boolean;
  password_change_requires_old_password?: boolean;
  [field: string]: unknown;
};

export type AuthTokens = TokenPair & { user: User };

export type PasswordCredentials = {
  phone: string;
  password: string;
};

export type RegistrationForm = {
  first_name: string;
  last_name: string;
  national_code: string;
  password: string;
  phone: string;
};

export type DeviceMetadata = {
  installation_id: string;
  client_family: string;
  form_factor: string;
  device_name: string;
  manufacturer: string;
  model_name: string;
  os_name: string;
  os_version: string;
  app_version: string;
};
