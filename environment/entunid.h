// entunid.h - the unit names of the environment.
//
// The names of the units of both unit systems (convers.h) come from the
// environment catalog: they are loaded once a run when the graphics start,
// and loaded again, in the new language, when the international settings
// change the language.  Nothing is reloaded before the first load.
#pragma once

void ent_carga_unidades(void);     // the first load (later calls do nothing)
void ent_recarga_unidades(void);   // the names again from the catalog as it is now
