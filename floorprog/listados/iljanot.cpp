// iljanot.cpp - the notation of the beam reinforcement listings (iljanot.h).
#define MODULO_FUENTE "iljanot (UNIDIR)"

#include "iljanot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "datmater.h"
#include "etv.h"
#include "fdl.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

// Turns the stored bars, stirrups and section values of a beam span into the short texts a listing
// prints. Literals and layouts come from the open listing definition, except one section name
// taken from the floor catalog, and diameters are looked up in DatMater, so definition and
// materials must be loaded before names and rows come out filled. Most functions only fill a
// buffer; the top and bottom bar functions also print their rows. The top rows are the one place
// where a span depends on the one before: the caller passes the same six carried lengths from span
// to span, in listing order.
#define CATALOGO_PLANTA "/usr/VELK/BRALDEN/UNIDIR"

// The letters stand in the order in which the fdl_formatea calls below pass their arguments, so an
// entry's string and its calls have to change together. The hook letter travels as an 'i', which
// is why those calls cast it to int.
const char *ilja_tipos_notacion(int16_t n)
{
    switch (n) {
    case ILJA_S_FILA_SUPERIOR: return "sss";
    case ILJA_S_MONTAJE: return "is";
    case ILJA_S_INFERIOR: case ILJA_S_IZQ: return "isd";
    case ILJA_S_IZQ_GANCHO: return "isdidd";
    case ILJA_S_DER: return "dis";
    case ILJA_S_DER_GANCHO: return "dddiis";
    case ILJA_S_ZONA_ESTRIBOS: return "sid";
    default: return NULL;   // no arguments
    }
}

// Separate buffers let a full and a reduced type text be held at the same time; a second call of
// the same function replaces its earlier text.
static char s_tipo_completo[ILJA_TEXTO_TIPO + 1];
static char s_tipo_reducido[ILJA_TEXTO_TIPO + 1];

/* ---------------------------------------------------------------- diameters */

static const diametro_t *diametro(uint8_t codigo)
{
    // Code 0x23 means steel 2, diameter 3. The steel does not hold the diameters itself: it names
    // a series, and the low nibble indexes that series. Each index is checked before it is used,
    // and any miss answers NULL, which the callers turn into 0 mm or an empty name.
    const unsigned acero = codigo >> 4, diam = codigo & 0x0F;
    if (DatMater.acero == NULL || acero >= DatMater.numAceros) return NULL;
    const unsigned serie = DatMater.acero[acero].serie;
    if (DatMater.serie == NULL || serie >= DatMater.numSeries) return NULL;
    const serie_diametros_t *s = &DatMater.serie[serie];
    if (s->diam == NULL || diam >= s->numDiams) return NULL;
    return &s->diam[diam];
}

double ilja_diametro_mm(uint8_t codigo)
{
    const diametro_t *d = diametro(codigo);
    return d != NULL ? d->diametro_mm : 0.0;
}

void ilja_nombre_diametro(uint8_t codigo, char signo, char *destino, size_t tamanyo)
{
    if (destino == NULL || tamanyo == 0) return;
    const diametro_t *d = diametro(codigo);
    const char *nombre = d != NULL && d->nombre != NULL ? d->nombre : "";
    snprintf(destino, tamanyo, "%s", nombre);
    // The cast matters where char is signed: there the byte 0xED reads as a negative number and
    // would not equal the constant.
    if ((unsigned char)destino[0] == 0xED) destino[0] = signo;
}

/* ---------------------------------------------------------------- section types and values */

// The first line of an entry, cut to `largo` characters; "" when absent.
static std::string seccion(int16_t n, size_t largo)
{
    const char *l = fdl_linea(n, 0);
    std::string s = l != NULL ? l : "";
    if (s.size() > largo) s.resize(largo);
    return s;
}

// Splits the type into tens, which choose the name, and units, which choose the suffix. Type 12
// gives the name of entry ILJA_S_TIPO_10 followed by ILJA_S_SUFIJO_2. Units above 2 or tens above
// 50 are reported as internal errors.
static void texto_tipo(int16_t tipo, char *destino)
{
    const int decenas = tipo / 10 * 10, unidades = tipo % 10;
    std::string nombre, sufijo;
    switch (unidades) {
    case 0: sufijo = seccion(ILJA_S_SUFIJO_0, 19); break;
    case 1: sufijo = seccion(ILJA_S_SUFIJO_1, 19); break;
    case 2: sufijo = seccion(ILJA_S_SUFIJO_2, 19); break;
    default: ERROR_INTERNO(); break;
    }
    switch (decenas) {
    case 0:
        nombre = seccion(ILJA_S_TIPO_0, 19);
        // Type 0 prints its bare name, while 10, 20 and the other round tens keep the suffix for
        // units 0.
        if (unidades == 0) sufijo.clear();
        break;
    case 10: nombre = seccion(ILJA_S_TIPO_10, 19); break;
    case 20: nombre = seccion(ILJA_S_TIPO_20, 19); break;
    case 30: nombre = seccion(ILJA_S_TIPO_30, 19); break;
    case 40: nombre = seccion(ILJA_S_TIPO_40, 19); break;
    case 50: {
        char *t = msg_expande(msg_texto(CATALOGO_PLANTA, ILJA_MSG_TIPO_50));
        nombre = t != NULL ? t : "";
        if (t != NULL) msg_libera(t);
        if (nombre.size() > ILJA_TEXTO_TIPO) nombre.resize(ILJA_TEXTO_TIPO);
        break;
    }
    default: ERROR_INTERNO(); break;
    }
    // Name and suffix may each bring 19 characters, so the joined text is cut here to the 22 the
    // buffer holds.
    snprintf(destino, ILJA_TEXTO_TIPO + 1, "%s%s", nombre.c_str(), sufijo.c_str());
}

const char *ilja_texto_tipo_seccion(int16_t tipo)
{
    texto_tipo(tipo, s_tipo_completo);
    return s_tipo_completo;
}

const char *iljr_texto_tipo_seccion(int16_t tipo)
{
    texto_tipo(tipo, s_tipo_reducido);
    return s_tipo_reducido;
}

// Rounding beforehand settles ties that printf may resolve the other way: 12.25 to one decimal
// becomes 123 / 10 = 12.3, and -0.25 becomes -0.3.
static double redondea(double v, int decimales)
{
    const double f = std::pow(10.0, decimales);
    return std::round(v * f) / f;   // halves away from zero
}

// Value and position into their fields (5 and 6 characters); a field too
// narrow for its value prints as asterisks.
static void valor_y_posicion(double v, double p, BOOL completo, char *destino)
{
    char valor[64], posicion[64];
    // Beyond 99 in either direction the decimal is dropped to stay within five characters: 123.4
    // prints as "  123". 100000 needs six and becomes asterisks.
    snprintf(valor, sizeof valor, v > 99 || v < -99 ? "%5.0f" : "%5.1f", v);
    // One decimal keeps the bracketed position at six characters from 10 up, as in "(12.5)"; below
    // that two decimals fit, as in "(3.25)". The full form also gives 0 and negative positions one
    // decimal, so -1.5 prints as "(-1.5)".
    const bool una = completo ? (p >= 10 || p <= 0) : p >= 10;
    snprintf(posicion, sizeof posicion, una ? "(%4.1f)" : "(%4.2f)", p);
    if (strlen(valor) > 5) snprintf(valor, sizeof valor, "*****");
    if (strlen(posicion) > 6) snprintf(posicion, sizeof posicion, "(****)");
    const std::string texto = std::string(valor) + posicion;   // at most 11 characters
    const size_t n = std::min(texto.size(), (size_t)ILJA_MAX_VALOR - 1);
    memcpy(destino, texto.data(), n);
    destino[n] = '\0';
}

void ilja_valor_y_posicion(double valor, double posicion, char *destino)
{
    if (destino == NULL) return;
    // The position is rounded before its format is chosen: 9.996 becomes 10 and prints as
    // "(10.0)", whereas two decimals would have needed seven characters.
    valor_y_posicion(redondea(valor, 1), redondea(posicion, 2), CIERTO, destino);
}

void iljr_valor_y_posicion(double valor, double posicion, char *destino)
{
    if (destino == NULL) return;
    valor_y_posicion(valor, posicion, FALSO, destino);
}

// Searches from the last entry down, so an unused entry below a used one still counts as a row: a
// group with bars in entry 2 alone takes 3 rows.
int ilja_filas_ocupadas(const struct etv_grupo_t *grupoA, const struct etv_grupo_t *grupoB)
{
    for (int i = 2; i >= 0; i--)
        if ((grupoA != NULL && grupoA[i].numero != 0) || (grupoB != NULL && grupoB[i].numero != 0)) return i + 1;
    return 0;
}

// Values under the threshold, such as 0.04, would show as 0.0 with one decimal, so they do not
// count. A NULL array answers FALSO.
BOOL ilja_hay_valores(const float *valores, int n)
{
    for (int i = 0; valores != NULL && i < n; i++)
        if (std::fabs(valores[i]) > 0.05f) return CIERTO;
    return FALSO;
}

// The answer does not reveal an absent entry; a caller that needs to know must put a recognisable
// text in destino first.
BOOL ilja_lee_linea_seccion(int16_t n, char *destino, size_t tamanyo)
{
    const char *l = fdl_linea(n, 0);
    if (l != NULL && destino != NULL && tamanyo > 0) snprintf(destino, tamanyo, "%s", l);
    return CIERTO;
}

/* ---------------------------------------------------------------- stirrups, lengths, counts */

void ilj_centra_texto(char *destino, size_t tamanyo, int ancho, const char *texto)
{
    if (destino == NULL || tamanyo == 0) return;
    const int largo = texto != NULL ? (int)strlen(texto) : 0;
    // Both halves are cut to whole numbers: width 20 with 7 characters gives 10 - 3 = 7 blanks. A
    // longer text takes 0, because printf reads a negative width as left alignment and would still
    // pad.
    const int blancos = largo > ancho ? 0 : ancho / 2 - largo / 2;
    snprintf(destino, tamanyo, "%*s%s", blancos, "", texto != NULL ? texto : "");
}

void ilja_texto_estribos(const struct etv_estribo_t *zona, char signo, char letra_cercos, char letra_ramas,
                         char *destino, size_t tamanyo)
{
    if (destino == NULL || tamanyo == 0) return;
    // Read before the test because it serves both cases: it is the text of a zone without hoops
    // and, by its length, the centring width of the others.
    const std::string plantilla = seccion(ILJA_S_SIN_ESTRIBOS, FDL_MAX_LINEA);
    if (zona == NULL || (int8_t)zona->cant_cercos == 0) {
        snprintf(destino, tamanyo, "%s", plantilla.c_str());
        return;
    }
    // The counts are read as signed bytes, so a stored 255 is -1 and takes the single hoop form
    // or, for legs, prints none. With letters c and r, 2 sets of 4 hoops and one set of 2 legs
    // give "2x4c+2r".
    const int num_cercos = (int8_t)zona->num_cercos, cant_cercos = (int8_t)zona->cant_cercos;
    const int num_ramas = (int8_t)zona->num_ramas, cant_ramas = (int8_t)zona->cant_ramas;
    char cercos[32], ramas[32] = "", nombre[32], parte[FDL_MAX_LINEA + 1], todo[3 * FDL_MAX_LINEA];
    if (num_cercos < 2)
        snprintf(cercos, sizeof cercos, "%d%c", cant_cercos, letra_cercos);
    else
        snprintf(cercos, sizeof cercos, "%dx%d%c", num_cercos, cant_cercos, letra_cercos);
    if (num_ramas == 1)
        snprintf(ramas, sizeof ramas, "+%d%c", cant_ramas, letra_ramas);
    else if (num_ramas > 1)
        snprintf(ramas, sizeof ramas, "+%dx%d%c", num_ramas, cant_ramas, letra_ramas);
    ilja_nombre_diametro(zona->diam, signo, nombre, sizeof nombre);
    fdl_formatea(parte, sizeof parte, ILJA_S_ZONA_ESTRIBOS, 0, nombre, (int)zona->separacion,
                 zona->longitud / 100.0);
    snprintf(todo, sizeof todo, "%s%s %s", cercos, ramas, parte);
    ilj_centra_texto(destino, tamanyo, (int)plantilla.size(), todo);
}

// Entry n must take exactly one double, since the value goes to the formatter as a variable
// argument.
void ilja_texto_longitud(int16_t n, double longitud_m, char *destino, size_t tamanyo)
{
    if (destino == NULL || tamanyo == 0) return;
    if (longitud_m != 0)
        fdl_formatea(destino, tamanyo, n, 0, longitud_m);
    else
        snprintf(destino, tamanyo, "%s", seccion(ILJA_S_SIN_LONGITUD, FDL_MAX_LINEA).c_str());
}

// The count alone decides: with 0 bars the length is ignored. Entry n must take an int and then a
// double.
void ilja_texto_cantidad_longitud(int16_t n, int numero, double longitud_m, char *destino, size_t tamanyo)
{
    if (destino == NULL || tamanyo == 0) return;
    if (numero != 0)
        fdl_formatea(destino, tamanyo, n, 0, numero, longitud_m);
    else
        snprintf(destino, tamanyo, "%s", seccion(ILJA_S_SIN_CANTIDAD, FDL_MAX_LINEA).c_str());
}

int ilja_separacion_piel(const struct etv_tramo_t *etv, double rec_sup_cm, double rec_inf_cm)
{
    if (etv == NULL) return 0;
    const int n = (int8_t)etv->pielPorCara;   // a stored 255 is -1
    if (n <= 0) return 0;
    // n bars leave n + 1 gaps: height 60 with covers of 4 and 4 and 2 bars gives 52 / 3 = 17.33,
    // so 17. The small addition stops a quotient a hair below a whole number from losing a full
    // centimetre.
    return (int)std::floor((etv->alto - rec_sup_cm - rec_inf_cm) / (n + 1) + 0.0001);
}

/* ---------------------------------------------------------------- rows of the full listing */

typedef ilja_entrada_superior_t entrada_lista_t;

int ilja_lista_superior(const etv_grupo_t *apoyo, const etv_grupo_t *propias, const int16_t *ganchos,
                        entrada_lista_t lista[6])
{
    for (int i = 0; i < 6; i++) lista[i] = {NULL, 0};
    int q = -1;
    if (ilja_filas_ocupadas(apoyo, NULL) > 0)
        for (int i = 0; i < 3; i++) {
            lista[i] = {&apoyo[i], 0};
            if (apoyo[i].numero != 0) q = i;
        }
    // The span's own bars start right after the last support bar and overwrite the unused support
    // entries there. With support bars in entries 0 and 1 they occupy 2 to 4; with none, 0 to 2;
    // with all three, 3 to 5, the end of the list.
    const int inicio = q + 1;
    for (int i = 0; i < 3; i++) {
        lista[inicio + i] = {&propias[i], ganchos[i]};
        if (propias[i].numero != 0) q = inicio + i;
    }
    return q;
}

// Prints each row as left, mounting and right columns. A right-hand bar without a hook is taken to
// continue into the next span, so its length is kept in arrastre under its row index and added to
// that span's left-hand bar. The caller must zero the array before a frame's first span, or that
// span's bars gain a length from elsewhere.
void ilja_barras_superiores(const struct etv_tramo_t *etv, char signo, double arrastre[6])
{
    if (etv == NULL || arrastre == NULL) return;
    entrada_lista_t izq[6], der[6];
    const int q = ilja_lista_superior(etv->negPasaIzq, etv->negIzq, etv->negIzqFuera, izq);
    const int r = ilja_lista_superior(etv->negPasaDer, etv->negDer, etv->negDerFuera, der);
    const std::string letra_s = seccion(ILJA_S_LETRA_GANCHO, 1);
    const char letra = letra_s.empty() ? 'P' : letra_s[0];
    // The last row index of the longer list, but at least 0: row 0 also carries the mounting bars,
    // which must print even when both lists are empty and q and r are -1.
    const int f = q > r ? q : (r > 0 ? r : 0);
    const bool cimentacion = etv->esCimentacion != 0;
    for (int j = 0; j <= f; j++) {
        // A foundation beam lists its rows from 0 up, other beams from the last down to 0. k is
        // the row's index in the lists and in arrastre, whatever the printing order.
        const int k = cimentacion ? j : f - j;
        char i_txt[49] = "", m_txt[49] = "", d_txt[49] = "", nombre[32], linea[FDL_MAX_LINEA + 1];
        if (k <= q && izq[k].grupo != NULL && izq[k].grupo->numero >= 1 && izq[k].grupo->numero < 128) {
            const etv_grupo_t *g = izq[k].grupo;
            const double len = g->longitud / 100.0;
            ilja_nombre_diametro(g->diam, signo, nombre, sizeof nombre);
            // A carried length takes the place of the hook, with a blank for its letter: 1.20 m
            // carried and 1.50 m here print a total of 2.70 m. It has precedence over the bar's
            // own hook.
            if (arrastre[k] != 0)
                fdl_formatea(i_txt, sizeof i_txt, ILJA_S_IZQ_GANCHO, 0, (int)g->numero, nombre, arrastre[k], ' ', len,
                             len + arrastre[k]);
            else if (izq[k].extra != 0) {
                const double gancho = izq[k].extra / 100.0;
                fdl_formatea(i_txt, sizeof i_txt, ILJA_S_IZQ_GANCHO, 0, (int)g->numero, nombre, gancho, (int)letra,
                             len, len + gancho);
            } else
                fdl_formatea(i_txt, sizeof i_txt, ILJA_S_IZQ, 0, (int)g->numero, nombre, len);
        }
        // The carried length is spent once the left column is written. Clearing it must stay
        // between the two columns, because the right one may store a new length in the same place
        // for the next span.
        arrastre[k] = 0;
        if (k <= r && der[k].grupo != NULL && der[k].grupo->numero >= 1 && der[k].grupo->numero < 128) {
            const etv_grupo_t *g = der[k].grupo;
            const double len = g->longitud / 100.0, gancho = der[k].extra / 100.0;
            ilja_nombre_diametro(g->diam, signo, nombre, sizeof nombre);
            if (gancho != 0)
                fdl_formatea(d_txt, sizeof d_txt, ILJA_S_DER_GANCHO, 0, len + gancho, len, gancho, (int)letra,
                             (int)g->numero, nombre);
            else {
                fdl_formatea(d_txt, sizeof d_txt, ILJA_S_DER, 0, len, (int)g->numero, nombre);
                arrastre[k] = len;
            }
        }
        if (k == 0 && etv->montajeNumero != 0) {
            ilja_nombre_diametro(etv->montajeDiam, signo, nombre, sizeof nombre);
            fdl_formatea(m_txt, sizeof m_txt, ILJA_S_MONTAJE, 0, (int)etv->montajeNumero, nombre);
        }
        if (fdl_formatea(linea, sizeof linea, ILJA_S_FILA_SUPERIOR, 0, i_txt, m_txt, d_txt)) fdl_imprime_texto(linea);
    }
}

double ilja_longitud_inferior(const struct etv_tramo_t *etv, int i)
{
    if (etv == NULL || i < 0 || i > 2) return 0;
    const double x = (etv->positivos[i].longitud + etv->posPataIzq[i] + etv->posPataDer[i] + etv->posFueraIzq[i] +
                      etv->posFueraDer[i]) / 100.0;
    // Rounds up to the next 0.05 m: 3.12 m is 62.4 steps and becomes 63, or 3.15 m. Taking off
    // 0.0005 of a step keeps an exact 3.10 m from climbing to 3.15 through floating point noise.
    return std::ceil(x / 0.05 - 0.0005) * 0.05;
}

void ilja_barras_inferiores(const struct etv_tramo_t *etv, char signo)
{
    if (etv == NULL) return;
    for (int j = 0; j < 3; j++) {
        // Foundation beams reverse the order, as in the top rows. Groups without bars are skipped
        // and leave no blank line.
        const int i = etv->esCimentacion != 0 ? 2 - j : j;
        if (etv->positivos[i].numero == 0) continue;
        char nombre[32], linea[FDL_MAX_LINEA + 1];
        ilja_nombre_diametro(etv->positivos[i].diam, signo, nombre, sizeof nombre);
        if (fdl_formatea(linea, sizeof linea, ILJA_S_INFERIOR, 0, (int)etv->positivos[i].numero, nombre,
                         ilja_longitud_inferior(etv, i)))
            fdl_imprime_texto(linea);
    }
}
