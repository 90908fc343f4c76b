// lsttrab.h - the work files the listings are built in.
//
// A listing is written into a file of its own and shown or printed from
// there.  Each is created here, exclusively, in the job's temporary folder
// (the suite's temporary folder \usr\VELK\TEMPORAL when there is no job)
// under a name no other run holds ("<prefix><6 hex digits>.TMP", the digits
// from the process and a counter), so that two runs over one installation
// never write into, or delete, each other's listing.  The caller deletes
// only the file it was given.
//
// Departure on purpose: the listings of the job data, the joist-floor and
// hollow-core reinforcement, the gamma-Z coefficient and the modal
// participation were built in fixed files of the catalog and temporary
// folders ("TRABEX.TMP", "listados.tmp", "LISTADO.TMP") shared by every
// run and every job; here each listing has its own.
#pragma once

#include "plat_base.h"

// A new empty file (prefijo: one or two letters; obra NULL: no job); its
// suite path, freed by lsttrab_borra, or NULL (reported) when none could be
// created.
char *lsttrab_crea(const char *obra, const char *prefijo);
// Deletes the file and frees its name (NULL: nothing).
void lsttrab_borra(char *fichero);
