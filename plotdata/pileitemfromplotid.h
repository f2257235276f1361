#pragma once

// Item of the pile plot layout list that shows PLOTID; 0 when the list does not offer it.
int PILEITEMFROMPLOTID(int PLOTID);
