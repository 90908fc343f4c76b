// recurgen.h - resource sets, resource files and the records read from them.
//
// A resource set is a base file (base path + ".r00") and optionally a
// language file (base path + ".r" + two-digit language, searched first);
// the base path also names the set's message catalog.  Up to MAX_FRES sets
// are open, as a stack; a set opened twice with the same path and language
// is an alias of the first and opens no file.
//
// A resource file is records back to back, no file header:
//
//     offset 0  int16   tipo      rs_MENU 0, rs_DIALOGO 1, rs_STRING 2, rs_ICONO 3
//     offset 2  int16   id
//     offset 4  int16   num       items, strings, entries, icon side
//     offset 6  uint16  longitud  bytes of the body that follows
//
// Bodies are told in tools/recursos/rescomp.h.  Every text, count and
// column of a body is read against `longitud`: a damaged record, or a
// header whose body runs past the end of the file, stops with a read error
// naming file, kind and number.  Kinds + 1000 are the raw variants: texts
// kept exactly as stored and dialogs built without windows.
//
// Dialogs are laid out on a character-cell grid: margin m = 8 pixels, row
// height d_FONTY + 12, column width d_FONTX (6, + 9 on screens under 500
// pixels high).
//
// Every precondition is an assertion with source "recurgen (DIALOGOS)".
#pragma once

#include <cstdio>

#include "dialogos.h"
#include "dxenlace.h"
#include "iconos.h"
#include "menures.h"

#define MAX_FRES 4
#define RES_MAX_RUTA 259       // characters of a set's full path
#define RES_TAM_NOMBRE 118     // nombre: 117 characters and the terminator

enum { rs_MENU = 0, rs_DIALOGO = 1, rs_STRING = 2, rs_ICONO = 3 };
enum { rs_MENU_RAW = 1000, rs_DIALOGO_RAW = 1001, rs_STRING_RAW = 1002 };
#define RES_IDIOMA_NINGUNO (-1)
#define RES_IDIOMA_DEFECTO (-2)

typedef struct {
    int16_t tipo;
    int16_t id;
    int16_t num;
    uint16_t longitud;
} cabres_t;

typedef struct {
    int32_t tipo;                 // 0 normal, 1 catalog only, 2 alias
    char nombre[RES_TAM_NOMBRE];
    char extension[4];
    int16_t idioma;
    FILE *hfIdioma;
    FILE *hfBase;
    int32_t indice_FRes_ya_abierto;
} fres_t;

typedef struct {
    char *tipo_control;           // "STRING"
    int16_t id;
    uint16_t nstrs;
    char **strs;
} strs_t;
typedef strs_t *qstrs;

/* ---------------------------------------------------------------- sets */

void res_InicRecursos(const char *path, int16_t idioma);
void res_InicRecursosCatalogo(const char *path, int16_t idioma);
int16_t res_AbreRecursos(const char *path, int16_t idioma);   // index of the new set, -1 when refused
void res_CierraRecursos(void);
void i_CierraUltimoFRes(void);
void res_CambiaIdioma(int16_t indFRes, int16_t idioma);
int16_t res_GetIdiomaDefecto(void);
// The language records of a set are read in by item constructors: the
// default language, else that of the international settings.
int16_t res_IdiomaActual(void);
int16_t res_NumRecursos(void);                 // sets open
const fres_t *res_Recurso(int16_t ind);        // an open set (tests)
int16_t res_IndiceActual(void);

/* ---------------------------------------------------------------- records */

void *res_LeeRecurso(const char *path, int16_t tipoRes, int16_t id, int16_t idioma);
BOOL i_GetPosRegRes(FILE *fichero, int16_t tipoRes, int16_t id, cabres_t *pCabRes);
qdlog res_LeeDialogo(const char *path, int16_t id, int16_t idioma);
qstrs res_LeeCadenas(const char *path, int16_t id, int16_t idioma);
menu_t *res_LeeMenu(const char *path, int16_t id, int16_t idioma);
qicon res_LeeIcono(const char *path, int16_t id, int16_t idioma);
void res_LiberaCadenas(qstrs qstrs);
uint16_t res_NumCadenas(qstrs qstrs);
char *res_GetCadena(qstrs qstrs, uint16_t ind);

/* ---------------------------------------------------------------- the cell grid */

BYTE res_ColorRecurso(int c);
int16_t res_AnchoExtra(int16_t tipo);
void res_CeldaARect(rect16_t *rect, int16_t tipo, int16_t fila, int16_t columna, int16_t alto, int16_t ancho);
void res_RectACelda(qitem qitem, int16_t *fila, int16_t *columna, int16_t *alto, int16_t *ancho);
void res_CeldaAPunto(int16_t fila, int16_t columna, int16_t *x, int16_t *y);
void res_TamanyoCeldas(int16_t tipo, int16_t alto, int16_t ancho, int16_t *altoPx, int16_t *anchoPx);
void res_TamanyoCelda(int16_t *anchoLinea, int16_t *altoLinea);
// Underlined letter and function-key suffix of item texts.
void i_TeclaSubrayado(qitem qitem);
// Takes the underscore out of an item's text and makes the letter after it
// the item's accelerator, the width one character less when encoger; a
// text without underscore is left as it is.
void dlg_QuitaSubrayado(qitem qitem, BOOL encoger);
void i_TeclaFuncion(qdlog qdlog, qitem qitem);

void res_ReiniciaModulo(void);   // tests: closes every set
