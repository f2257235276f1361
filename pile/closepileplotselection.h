#pragma once
// Stores the pile plot layout dialog's parameter and range into panel FIGID. A range field
// that holds no acceptable number, or a changed range whose minimum is not below its
// maximum, is refused with a message and nothing is stored: returns false then.
bool CLOSEPILEPLOTSELECTION();
