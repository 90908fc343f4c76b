// epobra.h - the column-entry mode's services to the job (entpil.h), put in
// the job's table by the program at its start, with the duct rows of the
// mode's own service table (opcond.h).
//
// Not built yet: the output of the job's plan drawing (odib_abre_salida):
// its slot stays empty and the job's check of names opens none.
#pragma once

void ep_registra_servicios_obra(void);
