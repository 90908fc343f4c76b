// epobra.h - the column-entry mode's services to the job (entpil.h), put in
// the job's table by the program at its start, with the duct rows of the
// mode's own service table (opcond.h).
//
// The job's check of names draws its flags on the plan through the output
// this table gives it (odib_abre_salida).
#pragma once

void ep_registra_servicios_obra(void);
