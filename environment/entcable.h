// entcable.h - the shell connected to the environment's modules.
//
// The shell reaches its neighbours through two tables: its forward table
// (entprox.h: keyboard entry, reference boxes, zoom window, redraw, DXF
// templates, configuration dialog, screen plan channel, session recorder)
// and the input machinery's view of the shell (entestad.h: pointer zone and
// point, status-line modes, grid step, drawing-zone services).  At start-up
// entc_conecta fills both with the real modules, connects the session
// recorder to the dialog engine's hooks and has the display, undo-dialog
// and template-removal hooks installed by their modules, registers the
// option receivers with the dialogs' plan-view items and hands them the
// template state.  A slot a caller
// filled before the start (a test, a program with its own service) stays
// its own.
//
// The adapters below only bridge argument types (a key as int or char, a
// point handed out through a pointer or returned), nothing else.
#pragma once

// Fills the empty slots of both tables and installs the modules' hooks.
void entc_conecta(void);
// Undoes what entc_conecta connected outside the two tables (the session
// hooks of the dialog engine); the tables themselves are emptied by
// entx_reinicia and ente_reinicia.
void entc_desconecta(void);

// The option receivers as the plan-view items of dialogs reach them
// (itm_RegistraReceptores): lines, option events, their end and freeing.
struct itm_receptores_t;
const struct itm_receptores_t *entc_receptores(void);

// Refreshes the DXF template state the plan views' template button reads
// (mui_PonPlantillasDXF): a set with drawings is open, templates in use.
void entc_actualiza_plantillas(void);

// The shell's redraw of the drawing zone: the zone cleared to its
// background; any zoom rectangle on it is gone.
void entc_dibuja_zona(void);
