// vimpr.h - printers and the output of a listing print-out.
//
// The printer side the programs share: the list of installed printers with
// the default one, the margins kept in imprwin.cfg, one shared device
// context of the chosen printer handed out with a count of holders, the page
// layout of a listing on a printer (lines, columns, origin), and the output
// of a listing print-out (a text file or the printer).  At the end of the
// run the printer chosen in the program is written back as the system's
// default printer (the printers profile of plat_impresora.h, key
// [windows] "device", and nothing else).
//
// Records: vimpr_abre_salida makes a vimpr_salida_t freed by
// vimpr_cierra_salida; the caller builds a printer list for each use and
// frees it with vimpr_libera_lista (a list is zeroed or filled before it is
// filled again).  The set-up handles and the shared context are the
// module's.
//
// imprwin.cfg (\usr\VELK\PLANOS\imprwin.cfg), a text data file:
//     line 1   0 <tab> "; version"
//     line 2   top <tab> bottom <tab> left <tab> right <tab>   (millimetres)
//
// Rules: printer names are cut to VIMPR_LONG_NOMBRE characters and always
// compared on those characters; all entries of a list share the page size
// and margins of the first.  With no printer, listings go to \LISTADO.TXT
// with the defaults 66 lines, 80 columns, margins 1, 1, 0, 0.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"
#include "plat_impresora.h"
#include "plat_region.h"

#define VIMPR_LONG_NOMBRE 31
#define VIMPR_FICHERO_CONFIG "\\usr\\VELK\\PLANOS\\imprwin.cfg"
#define VIMPR_FICHERO_LISTADO "\\LISTADO.TXT"

// Page data (datosImpr): lines and columns for files; in list entries the
// page height and width in millimetres.  Margins in millimetres.
typedef struct {
    uint16_t lineasPag;
    uint16_t colsLinea;
    uint16_t margenSup, margenInf, margenIzq, margenDer;
} vimpr_datos_t;

typedef struct {
    char nombre[VIMPR_LONG_NOMBRE + 1];   // OEM code page
    int32_t flag;                         // 1 for every listed printer
    char puerto[6];
    vimpr_datos_t datos;                  // page height, width (mm) and margins
} vimpr_impresora_t;

typedef struct {
    uint16_t numero;
    uint16_t predeterminada;
    vimpr_impresora_t *lista;   // NULL with no printers
} vimpr_lista_t;

// The output of a listing print-out: exactly one of the two, or neither
// when no printer could be reached.
typedef struct {
    FILE *file;
    plat_imp_t *hdc;
} vimpr_salida_t;

// --- the output of a print-out ---
vimpr_salida_t *vimpr_abre_salida(const char *nombre, vimpr_datos_t *datosImpr);
void vimpr_cierra_salida(vimpr_salida_t *salida);
void vimpr_datos_defecto(vimpr_datos_t *datosImpr);   // 66, 80, 1, 1, 0, 0
// Lines, columns, origin (pixels) and line height of a listing page on the
// device; 1 when at least one line of one column fits.
int vimpr_formato_pagina(plat_imp_t *hdc, vimpr_datos_t *datosImpr, plat_punto_t *pOrigImpr, int32_t *altoLinea);
int vimpr_calcula_pagina(plat_imp_t *hdc, vimpr_datos_t *datosImpr, plat_punto_t *pOrigImpr, int32_t *altoLinea);

// --- the chosen printer ---
// The shared context, one more holder; NULL with no printer.
plat_imp_t *vimpr_hdc(void);
plat_imp_t *vimpr_hdc_actual(void);   // the same
void vimpr_libera_hdc(plat_imp_t *hdcPrinter);
plat_imp_modo_t *vimpr_devmode(void);
void vimpr_pon_devmode(plat_imp_modo_t *modo);           // the module takes it
plat_imp_nombres_t *vimpr_devnames(void);
void vimpr_pon_devnames(plat_imp_nombres_t *nombres);    // the module takes it
// New strings (OEM) with the chosen printer's name and port, either
// pointer may be NULL; 1, or 0 with no printer.
int vimpr_impresora_actual(char **nombre, char **puerto);
int vimpr_puerto_actual(char **nombre, char **puerto);   // the same
// The exit handler: the chosen printer becomes the system's default, the
// handles and the context are released.  Registered with the first handle.
void vimpr_termina(void);

// --- printer lists ---
void vimpr_lista_sistema(vimpr_lista_t *lista);
int vimpr_marca_predeterminada(vimpr_lista_t *listaImp);
int vimpr_busca_actual(vimpr_lista_t *listaImp);            // the same
void vimpr_lee_impresoras(vimpr_lista_t *impr);
void vimpr_lee_lista(vimpr_lista_t *impr);                   // the same
void vimpr_graba_impresoras(const vimpr_lista_t *impr);
void vimpr_graba_config(const vimpr_lista_t *impr);          // the same
void vimpr_libera_lista(vimpr_lista_t *impr);
