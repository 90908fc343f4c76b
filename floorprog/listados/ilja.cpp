// ilja.cpp - the beam reinforcement listing, full form (ilja.h).
#define MODULO_FUENTE "ilja (UNIDIR)"

#include "ilja.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "defectos.h"
#include "dlginfo.h"
#include "etv.h"
#include "favl.h"
#include "fdl.h"
#include "iljanot.h"
#include "impresio.h"
#include "laj.h"
#include "obra.h"
#include "portico.h"
#include "pretobra.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vigl.h"
#include "vigtramo.h"

// Entries of the full definition.
enum {
    // Each value is the number of an entry in the definition file, so a change here must go
    // together with the file and with ilja_tipos_seccion. Some entries are printed as whole lines;
    // others, such as 46, 52 or 57, only supply a value format or a letter that the code uses to
    // build the fields of another entry.
    S_TITULO = 0, S_GRUPO = 1, S_PORTICO = 2, S_TRAMO = 3, S_TRAMO_ALAS = 4, S_PUNTOS = 5, S_FILA_A1 = 6,
    S_FILA_A2 = 7, S_FILA_B1 = 8, S_FILA_B2 = 9, S_MOMENTO1 = 10, S_MOMENTO2 = 11, S_CORTANTE1 = 12,
    S_CORTANTE2 = 13, S_MAXIMOS = 14, S_PLANTAS = 21, S_FORMATO_CORTANTE = 22, S_MAXIMOS_CORTANTE = 23,
    S_CORTANTE_NULO = 24, S_SIGNO = 25, S_APOYOS = 28, S_ESTRIBOS = 34, S_FLECHAS = 37, S_MACIZADOS = 38,
    S_MACIZADO = 40, S_CELOSIAS = 41, S_CELOSIA = 43, S_FORMATO_PUNTO = 46, S_SIN_VALOR = 47, S_GRUPO_A = 48,
    S_GRUPO_B = 49, S_GRUPO_C = 50, S_GRUPO_D = 51, S_FORMATO_TRES = 52, S_PRETENSADO = 53, S_LINEA_PRET = 54,
    S_BARRA_PRET = 55, S_FAMILIA_PRET = 56, S_LETRA_CERCOS = 57, S_LETRA_RAMAS = 58, S_MAXIMOS_APOYO = 59,
    S_PIEL = 60, S_TORSORES = 61, S_MAXIMOS_TORSOR = 62, S_FORMATO_TORSOR = 63, S_TORSOR_NEGATIVO = 64,
    S_FLECHAS_5 = 65, S_COMPLEJA = 67
};

// Widths in characters without the closing null, so the arrays that use them are declared one
// longer.
#define CAMPO_PUNTO 9     // a seven-point, shear or torsion text
#define CAMPO_TRES 19     // a three-point text
#define CAMPO_FORMATO 14  // a value format
#define CAMPO_PARTE 59    // a stirrup, solid-end or lattice part

// Gives the argument kinds in the order in which the calls below pass them: S_TRAMO is "idsiiii"
// for the span number, its length, the section text and four dimensions. The calls are variadic
// and the compiler does not compare them with this table, so a changed argument must be changed
// here too; an int passed where the line was accepted for a double would be read wrongly. Entries
// without a case are left to ilja_tipos_notacion.
const char *ilja_tipos_seccion(int16_t n)
{
    switch (n) {
    case S_TITULO: return "s";
    case S_GRUPO: return "is";
    case S_PLANTAS: return "i";
    case S_PORTICO: return "ii";
    case S_TRAMO: case S_TRAMO_ALAS: return "idsiiii";
    case S_FILA_A1: case S_FILA_A2: case S_FILA_B1: case S_FILA_B2: case S_CORTANTE1: case S_CORTANTE2:
    case S_TORSORES: return "sssssss";
    case S_MOMENTO1: case S_MOMENTO2: return "ddddddd";
    case S_MAXIMOS: return "dddddd";
    case S_FORMATO_CORTANTE: case S_FORMATO_PUNTO: case S_FORMATO_TORSOR: case S_MACIZADO: return "d";
    case S_MAXIMOS_CORTANTE: return "dddd";
    case S_APOYOS: return "ss";
    case S_ESTRIBOS: return "sss";
    case S_FLECHAS: case S_FLECHAS_5: return "dddd";
    case S_MACIZADOS: return "ss";
    case S_CELOSIAS: return "sis";
    case S_CELOSIA: return "id";
    case S_GRUPO_A: case S_GRUPO_B: case S_GRUPO_C: case S_GRUPO_D: return "sss";
    case S_FORMATO_TRES: return "dd";
    case S_PRETENSADO: return "ss";
    case S_LINEA_PRET: return "sss";
    case S_BARRA_PRET: return "isd";
    case S_FAMILIA_PRET: return "ss";
    case S_MAXIMOS_APOYO: return "sssss";
    case S_PIEL: return "iisi";
    case S_MAXIMOS_TORSOR: return "ddddd";
    default: return ilja_tipos_notacion(n);
    }
}

/* ---------------------------------------------------------------- shared pieces */

static BOOL s_resultados_abiertos = FALSO;

// Unit system 2 multiplies by 9.81 and the others leave the value as it is. Moments, shears,
// torsion and reinforcement given as a force all take the factor from here, so they change units
// together.
double ilja_factor_fuerza(void) { return Internacional.sistema_unidades == 2 ? 9.81 : 1.0; }

// The language suffix decides, not the unit system. In area mode reinforcement is listed as value
// / fyd instead of a scaled force, some rows go to other entries, and ilja_lee_tramo refuses a
// zero fyd. Without a suffix the force form is used.
BOOL ilja_modo_area(void)
{
    const char *idioma = idi_sufijo(def_indice_idioma());
    if (idioma == NULL) return FALSO;
    return strcmp(idioma, "BR") == 0 || strcmp(idioma, "AR") == 0 || strcmp(idioma, "MX") == 0 ? CIERTO : FALSO;
}

// The default also serves when the entry is absent, refused or empty, so the caller has a letter
// to print in each case.
char ilja_letra(int16_t n, char defecto)
{
    const char *l = fdl_linea(n, 0);
    return l != NULL && l[0] != '\0' ? l[0] : defecto;
}

// For 4350 with fyd 435, area mode gives 10; otherwise the result is 4.35, or about 42.67 in unit
// system 2. A fyd of zero or less gives 0 in area mode instead of a division by zero.
double ilja_valor_armado(double valor, double fyd)
{
    if (ilja_modo_area()) return fyd > 0 ? valor / fyd : 0.0;
    return valor * 0.001 * ilja_factor_fuerza();
}

// A text that fits is left alone; a longer one becomes asterisks, because a number cut short would
// read as a different value. The count is bounded by the buffer as well as by the width: 15 in a
// buffer of 16 bytes leaves room for the closing null.
void ilja_ajusta_campo(char *destino, size_t tamanyo, size_t ancho)
{
    if (destino == NULL || tamanyo == 0) return;
    if (strlen(destino) <= ancho) return;
    const size_t n = ancho < tamanyo - 1 ? ancho : tamanyo - 1;
    memset(destino, '*', n);
    destino[n] = '\0';
}

// src copied into destino (tamanyo bytes), cut to fit.
static void copia(char *destino, size_t tamanyo, const char *src)
{
    if (destino == NULL || tamanyo == 0) return;
    const size_t n = src != NULL ? strnlen(src, tamanyo - 1) : 0;
    if (n > 0) memcpy(destino, src, n);
    destino[n] = '\0';
}

// Entry n's first line formatted with one double into a field of `ancho`.
static void formatea_valor(char *destino, size_t tamanyo, size_t ancho, int16_t n, double v)
{
    // Formatted first into a buffer of full line length, so that a value too wide for its field
    // shows in strlen. Formatting straight into destino would cut the digits unnoticed.
    char t[FDL_MAX_LINEA + 1];
    fdl_formatea(t, sizeof t, n, 0, v);
    if (strlen(t) > ancho) {   // too wide for its field
        memset(t, '*', ancho);
        t[ancho] = '\0';
    }
    copia(destino, tamanyo, t);
}

// The first line of entry n as a text of at most `ancho` characters.
static void texto_seccion(char *destino, size_t tamanyo, size_t ancho, int16_t n)
{
    const char *l = fdl_linea(n, 0);
    copia(destino, tamanyo < ancho + 1 ? tamanyo : ancho + 1, l);
}

// Each reference is read up to the size of its field, so it may fill the field without a closing
// null; the copy gets one. The sizes come from the fields and not from the 7 of the parameters, so
// a caller must give each array the field's size plus one, as imprime_armado does.
void ilja_nombres_apoyos(const struct etv_tramo_t *etv, char org[7], char ext[7])
{
    copia(org, sizeof etv->refOrg + 1, etv->refOrg);
    copia(ext, sizeof etv->refExt + 1, etv->refExt);
}

// A flecha of 500 gives 0.5, and with luz_cm 600 the ratio is 1200. Since flecha is an integer,
// its smallest value other than zero gives 0.001, so only 0 takes the 9999999 that stands in for a
// division by zero. A negative flecha gives a negative ratio. Either result may be declined with
// NULL.
void ilja_flecha(int16_t flecha, int16_t luz_cm, double *f, double *razon)
{
    const double v = flecha / 1000.0;
    if (f != NULL) *f = v;
    if (razon != NULL) *razon = std::fabs(v) <= 0.00005 ? 9999999.0 : luz_cm / v;
}

// Asks for the lines of a whole span at once, so that it is placed as one block. A span taller
// than the page could not fit on a fresh one either, so it is reported and refused before asking,
// and ilja_imprime_portico then stops the frame. The comparison is skipped when the page height is
// zero or negative.
BOOL ilja_reserva_bloque(int32_t lineas, int16_t nPortico, int16_t nG, int16_t j)
{
    const int32_t pagina = fdl_lineas_pagina();
    if (pagina > 0 && lineas > pagina) {
        di_DlogInfo("El tramo %d del portico %d (grupo %d) necesita %d lineas y la pagina tiene %d: "
                    "el listado se detiene en ese tramo",
                    (int)j, (int)nPortico, (int)nG, (int)lineas, (int)pagina);
        return FALSO;
    }
    BOOL saltado = FALSO;
    return ima_aimprimir(fdl_salida(), lineas, lineas, NULL, NULL, &saltado, 0);
}

// Only the presence of the variable counts: SI_BASIC set to 0 also selects the reinforcement read
// through favl.
static BOOL basico(void) { return getenv("SI_BASIC") != NULL ? CIERTO : FALSO; }

// Prepares p for the calls of ilja_lee_tramo: it places the results at this frame and finds the
// source of its reinforcement, favl in basic mode or else the frame file with the bar lists built
// from it. The smaller span count wins: 5 spans in the results and 4 in the reinforcement list 4,
// with a message. A frame that cannot be read counts 0 spans and still answers CIERTO. The returns
// with FALSO come before anything is allocated, so only a successful start needs
// ilja_termina_portico.
BOOL ilja_empieza_portico(ilja_portico_t *p, int16_t nPortico, int16_t nG, int32_t posicion_laj, int16_t nPEnDisco)
{
    ASERTO(p != NULL && nG >= 0 && nPEnDisco >= 0);
    if (p == NULL) return FALSO;
    memset(p, 0, sizeof *p);
    p->nPortico = nPortico;
    p->nG = nG;
    p->nPEnDisco = nPEnDisco;
    p->basico = basico();
    if (nG < 0 || nPEnDisco < 0) return FALSO;
    int16_t n = 0;
    if (!laj_lee_portico(&n, posicion_laj)) return FALSO;
    int16_t enFuente = 0;
    if (p->basico) {
        enFuente = favl_num_vanos_portico(nPEnDisco, nG);
    } else {
        p->portico = vig_lee_portico((uint16_t)nG, (uint16_t)nPEnDisco);
        if (p->portico != NULL) {
            struct opciones *o = vig_lee_opciones();
            // The side cover comes first because both bar lists are built with it, and it is kept
            // in p for etv_rellena. The options serve only this step and are freed at once.
            p->recLat = etv_recubrimiento_lateral(p->portico, o);
            if (o != NULL) vig_libera_opciones(o);
            p->montaje = vigl_barras_montaje(p->portico, p->recLat);
            p->positivas = vigl_barras_positivas(p->portico, p->recLat);
            enFuente = (int16_t)vig_num_tramos_portico(p->portico);
        }
    }
    p->numTramos = n < enFuente ? n : enFuente;
    if (n != enFuente)
        di_DlogInfo("El portico %d (grupo %d) tiene %d tramos en los resultados y %d en su armado: "
                    "se listan %d",
                    (int)nPortico, (int)nG, (int)n, (int)enFuente, (int)(p->numTramos > 0 ? p->numTramos : 0));
    if (p->numTramos < 0) p->numTramos = 0;
    return CIERTO;
}

// Frees the bar lists before the frame they were built from. In basic mode the pointers are still
// NULL from the memset at the start, and setting them to NULL here makes a second call do nothing.
void ilja_termina_portico(ilja_portico_t *p)
{
    if (p == NULL) return;
    if (p->montaje != NULL) vigl_libera_barras(p->montaje);
    if (p->positivas != NULL) vigl_libera_barras(p->positivas);
    if (p->portico != NULL) vig_libera_portico(p->portico);
    p->montaje = p->positivas = NULL;
    p->portico = NULL;
}

// laj_lee_tramo receives no span number, so the spans must be asked for in sequence, j = 1, 2, 3,
// after ilja_empieza_portico. j counts from 1 while etv_rellena counts from 0, hence the j - 1.
// Reinforcement that cannot be read does not fail the call: etv stays all zero and the span is
// listed with its results alone.
BOOL ilja_lee_tramo(ilja_portico_t *p, int16_t j, struct tramo_laj_t *laj, struct etv_tramo_t *etv)
{
    if (p == NULL || laj == NULL || etv == NULL) return FALSO;
    if (!laj_lee_tramo(laj)) return FALSO;
    // In area mode ilja_valor_armado would turn a zero fyd into zero reinforcement, which reads
    // like a real result, so the span is refused with an error.
    if (ilja_modo_area() && (laj->fydA == 0 || laj->fydB == 0)) {
        di_DlogError("#236#", 0);
        return FALSO;
    }
    memset(etv, 0, sizeof *etv);
    if (p->basico) {
        if (!favl_lee_vano(j, p->nPEnDisco, p->nG, etv, j == p->numTramos ? CIERTO : FALSO, NULL))
            memset(etv, 0, sizeof *etv);
    } else if (p->portico != NULL) {
        etv_rellena(p->portico, p->montaje, p->positivas, (uint16_t)(j - 1), p->recLat, etv);
    }
    if (etv->noCabe && getenv("VELKTEST") != NULL)
        aviso_interno("Armadura compleja: tramo %d, portico %d, grupo %d", FALSO, (int)j, (int)p->nPortico,
                      (int)p->nG);
    return CIERTO;
}

// Joins three texts into one line: the bars of positivos[1], the family and type names, and the
// bars of positivos[2]. Here positivos[0] is not a bar group: its numero is the type number and
// its diam the family number. A group with numero 0 leaves its text empty, so the other two keep
// their places. The entry numbers are parameters, which lets the open definition decide the
// formats.
BOOL ilja_linea_pretensado(const struct etv_tramo_t *etv, char signo, int16_t s_linea, int16_t s_barra,
                           int16_t s_familia, char *destino, size_t tamanyo)
{
    if (destino != NULL && tamanyo > 0) destino[0] = '\0';
    if (etv == NULL || destino == NULL) return FALSO;
    char barras[2][CAMPO_PARTE + 1] = {"", ""}, familia[CAMPO_PARTE + 1] = "", nombre[32];
    for (int k = 0; k < 2; k++) {
        const etv_grupo_t &g = etv->positivos[k + 1];
        if (g.numero == 0) continue;
        ilja_nombre_diametro(g.diam, signo, nombre, sizeof nombre);
        fdl_formatea(barras[k], sizeof barras[k], s_barra, 0, (int)g.numero, nombre, g.longitud / 100.0);
    }
    const uint16_t nTipo = etv->positivos[0].numero, nFamilia = etv->positivos[0].diam;
    // Family numbers start at 1, so 0 or a number above the count leaves the family text empty.
    // The two names belong to this function once returned and are freed after they have been
    // formatted.
    if (nFamilia >= 1 && nFamilia <= pretobra_num_familias(&vdefObra)) {
        char *fam = NULL, *tipo = NULL;
        pretobra_nombres(nFamilia, nTipo, &fam, &tipo, &vdefObra);
        fdl_formatea(familia, sizeof familia, s_familia, 0, fam != NULL ? fam : "", tipo != NULL ? tipo : "");
        if (fam != NULL) cad_libera(fam);
        if (tipo != NULL) cad_libera(tipo);
    }
    return fdl_formatea(destino, tamanyo, s_linea, 0, barras[0], familia, barras[1]);
}

/* ---------------------------------------------------------------- opening and closing */

int ilja_abre_definicion(vimpr_salida_t *salida, BOOL sin_negrita, const char *ext, int16_t nLineas,
                         const char *(*tipos_de)(int16_t))
{
    const char *tipos[ILJA_SECCIONES];
    for (int16_t i = 0; i < nLineas && i < ILJA_SECCIONES; i++) tipos[i] = tipos_de(i);
    // The size test comes before fdl_abre, which would otherwise be told of more entries than the
    // kinds table holds. sin_negrita is passed as the choice of the alternative entries, so these
    // must accept the same kinds as the normal ones.
    if (nLineas > ILJA_SECCIONES || !fdl_abre(salida, sin_negrita, "UNI", ext, nLineas, tipos)) return 0;
    // Lack of results does not make the opening fail: the answer is still 1 and the print job has
    // started, so ilja_cierra is still due. What stops the listing is this flag, which
    // ilja_imprime_portico tests before it reads anything.
    s_resultados_abiertos = FALSO;
    if (!laj_existe())   // the frames then list nothing and the run ends
        di_DlogInfo("La obra %s no tiene resultados de vigas: no hay nada que listar",
                    vdefObra.nombre != NULL ? vdefObra.nombre : "");
    else
        s_resultados_abiertos = laj_abre() && laj_version() >= 0 ? CIERTO : FALSO;
    return 1;
}

BOOL ilja_resultados_abiertos(void) { return s_resultados_abiertos; }

int ilja_abre(vimpr_salida_t *salida, BOOL sin_negrita)
{
    return ilja_abre_definicion(salida, sin_negrita, "LIS", ILJA_SECCIONES, ilja_tipos_seccion);
}

// Ends the job and closes the output before the results are released. Clearing the flag makes
// ilja_imprime_portico refuse to run until a definition is opened again.
void ilja_cierra(void)
{
    fdl_cierra();
    laj_cierra();
    laj_libera();
    s_resultados_abiertos = FALSO;
}

// despues is the room wanted for the header together with what follows it, so it must include the
// header's own lines. With a header of 8 lines, 20 asks for a block of 20 and keeps the header
// from standing alone at the foot of a page; 0, as ilja_cabecera_grupo passes, falls back to 8.
BOOL ilja_cabecera(int16_t nGrupo, const char *nombre_planta, int16_t num_plantas, int32_t despues)
{
    const int32_t l = fdl_num_lineas(S_TITULO) + fdl_num_lineas(S_GRUPO) + fdl_num_lineas(S_PLANTAS);
    BOOL saltado = FALSO;
    const int32_t bloque = despues > l ? despues : l;
    if (!ima_aimprimir(fdl_salida(), l, bloque, NULL, NULL, &saltado, 0)) return FALSO;
    // The title is cut to 64 characters.
    char titulo[65];
    snprintf(titulo, sizeof titulo, "%s", vdefObra.titulo_1 != NULL ? vdefObra.titulo_1 : "");
    return fdl_imprime_entrada(S_TITULO, titulo) &&
           fdl_imprime_entrada(S_GRUPO, (int)nGrupo, nombre_planta != NULL ? nombre_planta : "") &&
           fdl_imprime_entrada(S_PLANTAS, (int)num_plantas);
}

BOOL ilja_cabecera_grupo(int16_t nGrupo, const char *nombre_planta, int16_t num_plantas)
{
    return ilja_cabecera(nGrupo, nombre_planta, num_plantas, 0);
}

/* ---------------------------------------------------------------- the rows */

static BOOL es_pretensado(const tramo_laj_t *t) { return t->tipo_seccion / 10 == 4 ? CIERTO : FALSO; }

// Seven-point row: each value through entry 46, entry 47 when not positive.
static BOOL fila_siete(int16_t seccion, const float v[7], double fyd)
{
    char t[7][CAMPO_PUNTO + 1];
    for (int i = 0; i < 7; i++) {
        if (v[i] <= 0)
            texto_seccion(t[i], sizeof t[i], CAMPO_PUNTO, S_SIN_VALOR);
        else
            formatea_valor(t[i], sizeof t[i], CAMPO_PUNTO, S_FORMATO_PUNTO, ilja_valor_armado(v[i], fyd));
    }
    return fdl_imprime_entrada(seccion, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
}

// Three-point row: (value, position) through entry 52, empty when not positive.
static BOOL fila_tres(int16_t seccion, const float v[3], const float pos[3], double fyd)
{
    char t[3][CAMPO_TRES + 1];
    for (int i = 0; i < 3; i++) {
        t[i][0] = '\0';
        if (v[i] <= 0) continue;
        char f[FDL_MAX_LINEA + 1];
        fdl_formatea(f, sizeof f, S_FORMATO_TRES, 0, ilja_valor_armado(v[i], fyd), (double)pos[i]);
        if (strlen(f) > CAMPO_TRES) {   // too wide for its field
            memset(f, '*', CAMPO_TRES);
            f[CAMPO_TRES] = '\0';
        }
        copia(t[i], sizeof t[i], f);
    }
    return fdl_imprime_entrada(seccion, t[0], t[1], t[2]);
}

// A shear other than zero that falls below 0.00005 once scaled prints the text of entry 24 instead
// of a number; an exact zero goes through the normal format. With a factor of 0.001, 0.04 becomes
// 0.00004 and takes entry 24, while 0.06 is formatted.
static BOOL fila_cortantes(int16_t seccion, const float v[7], double factor)
{
    char t[7][CAMPO_PUNTO + 1];
    for (int i = 0; i < 7; i++) {
        const double x = v[i] * factor;
        if (x != 0 && std::fabs(x) < 0.00005)
            texto_seccion(t[i], sizeof t[i], CAMPO_PUNTO, S_CORTANTE_NULO);
        else
            formatea_valor(t[i], sizeof t[i], CAMPO_PUNTO, S_FORMATO_CORTANTE, x);
    }
    return fdl_imprime_entrada(seccion, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
}

// A negative value prints the text of entry 64. Since ilja_torsiones_validas has already dropped
// rows with a value below -0.00005, only tiny negatives reach this case.
static BOOL fila_torsores(const float v[7], double factor)
{
    char t[7][CAMPO_PUNTO + 1];
    for (int i = 0; i < 7; i++) {
        if (v[i] < 0)
            texto_seccion(t[i], sizeof t[i], CAMPO_PUNTO, S_TORSOR_NEGATIVO);
        else
            formatea_valor(t[i], sizeof t[i], CAMPO_PUNTO, S_FORMATO_TORSOR, v[i] * factor);
    }
    return fdl_imprime_entrada(S_TORSORES, t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
}

// The numbers go to the entry as doubles, so the definition file alone sets their width. The
// caller passes a negative factor, which turns 0 into -0.0 and could print a minus sign before a
// zero; adding 0.0 makes it positive.
static BOOL fila_momentos(int16_t seccion, const float v[7], double factor)
{
    double m[7];
    for (int i = 0; i < 7; i++) m[i] = v[i] * factor + 0.0;   // no signed zero
    return fdl_imprime_entrada(seccion, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
}

// altura_bloque and imprime_armado both ask this function, so the stirrup line is counted exactly
// when it is due.
static BOOL hay_estribos(const etv_tramo_t *etv)
{
    return etv->estriboIzq.cant_cercos != 0 || etv->estriboCentro.cant_cercos != 0 ||
           etv->estriboDer.cant_cercos != 0;
}

// The count is taken as a signed byte: a stored 0xFF reads as -1 and means no skin bars.
static BOOL hay_piel(const etv_tramo_t *etv) { return (int8_t)etv->pielPorCara > 0 ? CIERTO : FALSO; }

// One value below the limit drops the whole torsion part of the span, its row and its maxima
// alike. The limit applies to the stored values, before scaling, and lets rounding noise around
// zero through.
BOOL ilja_torsiones_validas(const tramo_laj_t *t)
{
    for (int i = 0; i < 7; i++)
        if (t->torsion[i] < -0.00005f) return FALSO;
    return CIERTO;
}

// Rows of the local top bars and of the top bars over the supports.
static int filas_superiores(const etv_tramo_t *etv)
{
    // Local bars count as one row even when there are none. Both sets are taken to share the same
    // rows, so the larger count is used and not the sum: 2 local rows and 3 over the supports need
    // 3.
    int locales = ilja_filas_ocupadas(etv->negIzq, etv->negDer);
    if (locales < 1) locales = 1;
    const int apoyos = ilja_filas_ocupadas(etv->negPasaIzq, etv->negPasaDer);
    return locales > apoyos ? locales : apoyos;
}

/* ---------------------------------------------------------------- the frame */

namespace {
// ilja_imprime_portico fills this by position, so the order of the fields must match its
// initializer. The last three come from the listing's own options, the others from its parameters.
struct opciones_t {
    BOOL armado, puntos, cuantias, maximos, tres, flechas, sin_negrita;
    BOOL momentos, cortantes, torsiones;
};
}   // namespace

// Counts the lines of a span before the first one is printed. Its conditions mirror those of
// imprime_fuerzas, imprime_armado and ilja_imprime_portico: a row added or made conditional there
// needs the same change here, or the reserved block no longer matches what is printed. Where a
// plain 1 is added for an entry, that entry is taken to hold a single line in the definition file.
static int32_t altura_bloque(const opciones_t &o, const tramo_laj_t *t, const etv_tramo_t *etv, int16_t j, BOOL T)
{
    const BOOL C = es_pretensado(t);
    const BOOL cim = etv->esCimentacion != 0;
    int32_t L = fdl_num_lineas(t->dim_b != 0 && t->dim_d != 0 ? S_TRAMO_ALAS : S_TRAMO);
    if (o.flechas && !cim) L += fdl_num_lineas(Internacional.norma == 5 ? S_FLECHAS_5 : S_FLECHAS);
    if (o.puntos || o.cuantias || o.maximos || o.tres) {
        L += fdl_num_lineas(S_PUNTOS);
        if (o.cuantias || o.tres) L += 1;
        if (o.cuantias) {
            // The rows of fila_a1 and fila_b2 are printed even without values, hence 2; the other
            // two count only when they hold some. With fila_a2 filled and fila_b1 empty this makes
            // 3, besides the blank line counted above.
            L += 2;
            if (ilja_hay_valores(t->fila_a2, 7)) L += 1;
            if (ilja_hay_valores(t->fila_b1, 7)) L += 1;
        }
        if (o.tres) {
            // Group a is always printed, and group d too unless the span is prestressed: there
            // grupo_d carries the two values of entry 53, which ilja_texto_pretensado reads.
            L += C ? 1 : 2;
            if (ilja_hay_valores(t->grupo_b, 3)) L += 1;
            if (ilja_hay_valores(t->grupo_c, 3)) L += 1;
        }
        if (o.puntos || o.maximos) L += 1;
        // With both forces, points and maxima on, this adds 2 * (2 + 1) = 6 lines.
        for (BOOL fuerza : {o.momentos, o.cortantes})
            if (fuerza) L += (o.puntos ? 2 : 0) + (o.maximos ? 1 : 0);
        if (T) L += 2;
    }
    if (o.armado) {
        L += filas_superiores(etv);
        L += fdl_num_lineas(S_APOYOS);
        L += C ? 1 : ilja_filas_ocupadas(etv->positivos, NULL);
        L += etv->noCabe ? fdl_num_lineas(S_COMPLEJA) : 1;
        if (hay_estribos(etv)) L += 1;
        if (etv->macizadoOrg != 0 || etv->macizadoExt != 0) L += 1;
        if (etv->celosias[0].numero != 0) L += 1;
        L += 1;
    }
    if (C) L += 1;
    // The frame heading belongs to the block of the first span, so the two are reserved together.
    if (j == 1) L += fdl_num_lineas(S_PORTICO);
    if (hay_piel(etv)) L += 1;
    return L;
}

// Once a print fails, bien skips the prints that follow. A line that fdl_formatea refuses is
// different: it is left out and the listing goes on.
static BOOL imprime_fuerzas(const opciones_t &o, const tramo_laj_t *t, const etv_tramo_t *etv, BOOL T)
{
    const double ff = ilja_factor_fuerza();
    const BOOL C = es_pretensado(t);
    BOOL bien = fdl_imprime_entrada(S_PUNTOS);
    if (o.cuantias) {
        bien = bien && fila_siete(S_FILA_A1, t->fila_a1, t->fydA);
        if (ilja_hay_valores(t->fila_a2, 7)) bien = bien && fila_siete(S_FILA_A2, t->fila_a2, t->fydA);
        // When fila_b1 has values, the force form prints fila_b2 through the entry of fila_a2, as
        // the second row of a pair, while area mode keeps entry 9. Without fila_b1, entry 9 serves
        // in both modes. The a rows are divided by fydA and the b rows by fydB, so the two must
        // not be crossed.
        if (ilja_hay_valores(t->fila_b1, 7)) {
            bien = bien && fila_siete(S_FILA_B1, t->fila_b1, t->fydB);
            bien = bien && fila_siete(ilja_modo_area() ? S_FILA_B2 : S_FILA_A2, t->fila_b2, t->fydB);
        } else {
            bien = bien && fila_siete(S_FILA_B2, t->fila_b2, t->fydB);
        }
    }
    if (o.tres) {
        bien = bien && fila_tres(S_GRUPO_A, t->grupo_a, t->pos_a, t->fydA);
        if (ilja_hay_valores(t->grupo_b, 3)) bien = bien && fila_tres(S_GRUPO_B, t->grupo_b, t->pos_b, t->fydA);
        if (ilja_hay_valores(t->grupo_c, 3)) {
            bien = bien && fila_tres(S_GRUPO_C, t->grupo_c, t->pos_c, t->fydB);
            if (!C)
                bien = bien && fila_tres(ilja_modo_area() ? S_GRUPO_D : S_GRUPO_B, t->grupo_d, t->pos_d, t->fydB);
        } else if (!C) {
            bien = bien && fila_tres(S_GRUPO_D, t->grupo_d, t->pos_d, t->fydB);
        }
    }
    if (o.cuantias || o.tres) bien = bien && fdl_imprime_texto("");
    // With ff at 1, a stored moment of 250000 gives 2.5. The seven-point moments are passed -fm
    // and so change sign against the stored values, while the maxima below keep theirs.
    const double fm = 0.00001 * ff, fv = 0.001 * ff;
    if (o.momentos) {
        if (o.puntos) {
            bien = bien && fila_momentos(S_MOMENTO1, t->momento1, -fm);
            bien = bien && fila_momentos(S_MOMENTO2, t->momento2, -fm);
        }
        if (o.maximos) {
            // Foundation beams use the opposite sign for the support moments m_pos_org and
            // m_pos_ext: a stored -30 there gives 30 and counts. If either one exceeds 0.05 before
            // scaling, the line of five values is used; otherwise the line of three, which leaves
            // both out.
            const double s = etv->esCimentacion != 0 ? -1.0 : 1.0;
            if (s * t->m_pos_org.valor > 0.05 || s * t->m_pos_ext.valor > 0.05) {
                char x[5][ILJA_MAX_VALOR] = {"", "", "", "", ""};
                const laj_par_t *pares[5] = {&t->m_neg_org, &t->m_pos_org, &t->m_vano, &t->m_pos_ext, &t->m_neg_ext};
                for (int i = 0; i < 5; i++) {
                    // Only the two support moments of positions 1 and 3 may be left out, and their
                    // text then stays empty so that the other columns do not move.
                    if ((i == 1 || i == 3) && !(s * pares[i]->valor > 0)) continue;
                    ilja_valor_y_posicion(pares[i]->valor * fm, pares[i]->posicion, x[i]);
                }
                char linea[FDL_MAX_LINEA + 1];
                if (fdl_formatea(linea, sizeof linea, S_MAXIMOS_APOYO, 0, x[0], x[1], x[2], x[3], x[4]))
                    bien = bien && fdl_imprime_texto(linea);
            } else {
                bien = bien && fdl_imprime_entrada(S_MAXIMOS, t->m_neg_org.valor * fm, (double)t->m_neg_org.posicion,
                                                   t->m_vano.valor * fm, (double)t->m_vano.posicion,
                                                   t->m_neg_ext.valor * fm, (double)t->m_neg_ext.posicion);
            }
        }
    }
    if (o.cortantes) {
        if (o.puntos) {
            bien = bien && fila_cortantes(S_CORTANTE1, t->cortante1, fv);
            bien = bien && fila_cortantes(S_CORTANTE2, t->cortante2, fv);
        }
        if (o.maximos)
            bien = bien && fdl_imprime_entrada(S_MAXIMOS_CORTANTE, t->v_org.valor * fv, (double)t->v_org.posicion,
                                               t->v_ext.valor * fv, (double)t->v_ext.posicion);
    }
    if (T) {
        bien = bien && fila_torsores(t->torsion, fm);
        char linea[FDL_MAX_LINEA + 1];
        if (fdl_formatea(linea, sizeof linea, S_MAXIMOS_TORSOR, 0, t->t_max1.valor * fm, (double)t->t_max1.posicion,
                         t->t_max2.valor * fm, (double)t->t_max2.posicion, t->t_3 * fm))
            bien = bien && fdl_imprime_texto(linea);
    }
    if (o.maximos || o.puntos) bien = bien && fdl_imprime_texto("");
    return bien;
}

// Prints top bars, support names and bottom bars in that order, and the reverse for foundation
// beams. arrastre belongs to the caller and the same six values go through all spans of the frame,
// so what ilja_barras_superiores leaves in them is there for the next span.
static BOOL imprime_armado(const tramo_laj_t *t, const etv_tramo_t *etv, double arrastre[6])
{
    const char signo = ilja_letra(S_SIGNO, 'R');
    const BOOL C = es_pretensado(t);
    const BOOL cim = etv->esCimentacion != 0;
    BOOL bien = CIERTO;
    auto inferiores = [&]() {
        char linea[FDL_MAX_LINEA + 1];
        if (!C)
            ilja_barras_inferiores(etv, signo);
        else if (ilja_linea_pretensado(etv, signo, S_LINEA_PRET, S_BARRA_PRET, S_FAMILIA_PRET, linea, sizeof linea))
            fdl_imprime_texto(linea);
    };
    if (cim) inferiores();
    else ilja_barras_superiores(etv, signo, arrastre);
    char org[sizeof etv->refOrg + 1], ext[sizeof etv->refExt + 1];
    ilja_nombres_apoyos(etv, org, ext);
    bien = fdl_imprime_entrada(S_APOYOS, org, ext);
    if (cim) ilja_barras_superiores(etv, signo, arrastre);
    else inferiores();
    // The line of entry 67 takes the place of the blank line instead of being added to it, which
    // is how altura_bloque counts it.
    if (etv->noCabe) bien = bien && fdl_imprime_entrada(S_COMPLEJA);
    else bien = bien && fdl_imprime_texto("");
    if (hay_estribos(etv)) {
        const char cercos = ilja_letra(S_LETRA_CERCOS, 'E'), ramas = ilja_letra(S_LETRA_RAMAS, 'R');
        char z[3][CAMPO_PARTE + 1];
        ilja_texto_estribos(&etv->estriboIzq, signo, cercos, ramas, z[0], sizeof z[0]);
        ilja_texto_estribos(&etv->estriboCentro, signo, cercos, ramas, z[1], sizeof z[1]);
        ilja_texto_estribos(&etv->estriboDer, signo, cercos, ramas, z[2], sizeof z[2]);
        char linea[FDL_MAX_LINEA + 1];
        if (fdl_formatea(linea, sizeof linea, S_ESTRIBOS, 0, z[0], z[1], z[2])) bien = bien && fdl_imprime_texto(linea);
    }
    if (hay_piel(etv)) {
        char nombre[32], linea[FDL_MAX_LINEA + 1];
        ilja_nombre_diametro(etv->pielDiam, signo, nombre, sizeof nombre);
        const BOOL c = cim ? CIERTO : FALSO;
        const int sep = ilja_separacion_piel(etv, vdef_recubrimiento_mecanico(2, c), vdef_recubrimiento_mecanico(1, c));
        const int n = (int8_t)etv->pielPorCara;
        if (fdl_formatea(linea, sizeof linea, S_PIEL, 0, n, n, nombre, sep)) bien = bien && fdl_imprime_texto(linea);
    }
    if (etv->macizadoOrg != 0 || etv->macizadoExt != 0) {
        char o[CAMPO_PARTE + 1], e[CAMPO_PARTE + 1], linea[FDL_MAX_LINEA + 1];
        ilja_texto_longitud(S_MACIZADO, etv->macizadoOrg / 100.0, o, sizeof o);
        ilja_texto_longitud(S_MACIZADO, etv->macizadoExt / 100.0, e, sizeof e);
        if (fdl_formatea(linea, sizeof linea, S_MACIZADOS, 0, o, e)) bien = bien && fdl_imprime_texto(linea);
    }
    // The count in celosias[0] decides whether the line is printed, even if the other two hold
    // something. The entry takes them in the order 1, 0, 2, so the text of celosias[0] stands
    // between the other two.
    if (etv->celosias[0].numero != 0) {
        char a[CAMPO_PARTE + 1], b[CAMPO_PARTE + 1], linea[FDL_MAX_LINEA + 1];
        ilja_texto_cantidad_longitud(S_CELOSIA, (int8_t)etv->celosias[1].numero, etv->celosias[1].longitud / 100.0, a,
                                     sizeof a);
        ilja_texto_cantidad_longitud(S_CELOSIA, (int8_t)etv->celosias[2].numero, etv->celosias[2].longitud / 100.0, b,
                                     sizeof b);
        if (fdl_formatea(linea, sizeof linea, S_CELOSIAS, 0, a, (int)(int8_t)etv->celosias[0].numero, b))
            bien = bien && fdl_imprime_texto(linea);
    }
    return bien && fdl_imprime_texto("");
}

// In a prestressed span the first two values of grupo_d are not a reinforcement row but these two
// figures, printed without scaling. A zero first value gives an empty text, while the second is
// printed even at zero; 12.5 gives " 12.50". Both buffers must hold 16 bytes.
void ilja_texto_pretensado(const tramo_laj_t *t, char a[16], char b[16])
{
    if (t->grupo_d[0] != 0) snprintf(a, 16, "%6.2f", (double)t->grupo_d[0]);
    else a[0] = '\0';
    snprintf(b, 16, "%6.2f", (double)t->grupo_d[1]);
    ilja_ajusta_campo(a, 16, 15);
    ilja_ajusta_campo(b, 16, 15);
}

// Needs an open definition and open results. For each span it reads, measures, reserves and only
// then prints, because the height depends on the data read and the room must be settled before the
// first line. A failure inside the loop ends it without returning, so that ilja_termina_portico
// still frees the frame and its bars.
BOOL ilja_imprime_portico(int16_t nPortico, int16_t nG, int32_t posicion_laj, BOOL opc_armado, BOOL opc_puntos,
                          BOOL opc_cuantias, BOOL opc_maximos, BOOL opc_tres_puntos, BOOL opc_flechas,
                          BOOL sin_negrita, int16_t nPEnDisco)
{
    if (!s_resultados_abiertos || !fdl_abierto()) return FALSO;
    ilja_portico_t p;
    if (!ilja_empieza_portico(&p, nPortico, nG, posicion_laj, nPEnDisco)) return FALSO;
    opciones_t o{opc_armado, opc_puntos, opc_cuantias, opc_maximos, opc_tres_puntos, opc_flechas, sin_negrita,
                 lst_opc_momentos() != 0, lst_opc_cortantes() != 0, lst_opc_torsiones() != 0};
    vimpr_salida_t *salida = fdl_salida();
    double arrastre[6] = {0, 0, 0, 0, 0, 0};
    BOOL bien = CIERTO;
    for (int16_t j = 1; j <= p.numTramos && bien; j++) {
        tramo_laj_t t;
        etv_tramo_t etv;
        if (!ilja_lee_tramo(&p, j, &t, &etv)) {
            bien = FALSO;
            break;
        }
        // Torsion is listed only along with the point rows. It is decided once and passed to both
        // the count and the printing, so the two agree.
        const BOOL T = o.puntos && o.torsiones && ilja_torsiones_validas(&t);
        if (!ilja_reserva_bloque(altura_bloque(o, &t, &etv, j, T), nPortico, nG, j)) {
            bien = FALSO;
            break;
        }
        if (j == 1) {
            if (!sin_negrita) im_Negrita(salida);
            bien = fdl_imprime_entrada(S_PORTICO, (int)nPortico, (int)nG);
            // Bold is switched off even if the heading failed to print, so that it does not stay
            // on in the output.
            if (!sin_negrita) im_FinNegrita(salida);
        }
        bien = bien && fdl_imprime_entrada(t.dim_b != 0 && t.dim_d != 0 ? S_TRAMO_ALAS : S_TRAMO, (int)j,
                                           t.long_cm / 100.0, ilja_texto_tipo_seccion(t.tipo_seccion), (int)t.dim_a,
                                           (int)t.dim_c, (int)t.dim_b, (int)t.dim_d);
        if (o.puntos || o.cuantias || o.maximos || o.tres) bien = bien && imprime_fuerzas(o, &t, &etv, T);
        if (o.armado) bien = bien && imprime_armado(&t, &etv, arrastre);
        if (es_pretensado(&t)) {
            char a[16], b[16], linea[FDL_MAX_LINEA + 1];
            ilja_texto_pretensado(&t, a, b);
            if (fdl_formatea(linea, sizeof linea, S_PRETENSADO, 0, a, b)) bien = bien && fdl_imprime_texto(linea);
        }
        if (o.flechas && etv.esCimentacion == 0) {
            double f1, r1, f2, r2;
            ilja_flecha(etv.flecha, etv.luz, &f1, &r1);
            ilja_flecha(etv.flechaSCU, etv.luz, &f2, &r2);
            bien = bien && fdl_imprime_entrada(Internacional.norma == 5 ? S_FLECHAS_5 : S_FLECHAS, f1, r1, f2, r2);
        }
        // Two blank lines separate a span from what follows. When asking for them moves the output
        // to a new page, the page break already separates the spans and the lines are left out.
        BOOL saltado = FALSO;
        if (bien && ima_aimprimir(salida, 2, 2, NULL, NULL, &saltado, 0) && !saltado)
            bien = fdl_imprime_texto("") && fdl_imprime_texto("");
    }
    ilja_termina_portico(&p);
    return bien;
}
