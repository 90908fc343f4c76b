// vplan_plano.cpp - plot files on channels: replay, copy, extents and text fields.
#define MODULO_FUENTE "vplan_plano (SALIDAS)"

#include "vplan_plano.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "veassert.h"
#include "velkio.h"
#include "velkmath.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vpldxf.h"
#include "vplf_lee.h"

// Reads plot files record by record and replays them through a channel's drawing calls, writes
// them transformed into another plot file, or measures them into an envelope. Replay and copy
// share one pattern: read a code, hand it to a function for that record, stop at VPLF_FIN or at
// damage. Layers are renumbered when the target is a plot file, and totals met during a replay
// feed the text fields that follow them. This buffer is shared by every expansion, so a result
// lasts until the next one and must be copied to be kept longer.
static char s_expandido[VPLF_MAX_CADENA];   // the result of the last expansion

// A damaged plot file, named in the report.
static void informa_plano(const char *comprobacion, const char *ruta, int linea)
{
    std::string t = std::string(comprobacion) + ": " + (ruta != NULL ? ruta : "");
    error_aserto(t.c_str(), MODULO_FUENTE, linea);
}

/* ---------------------------------------------------------------- readers of a channel */

static FILE *fichero_lectura(vplan_salida_t *salida)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return NULL;
    ASERTO(salida->m_salida == SALIDA_FILE);
    ASERTO(salida->vplan_file);
    // The asserts above report the wrong channel; this test is what turns it away, so that the
    // readers below answer -1 instead of following a null plot-file pointer.
    if (salida->m_salida != SALIDA_FILE || salida->vplan_file == NULL) return NULL;
    return salida->vplan_file->m_file;
}

// Declares f in the calling function and returns -1 from it when the channel has no plot file. It
// therefore fits only functions that return a number, once per scope, with the semicolon supplied
// at the place of use.
#define FICHERO(salida)                       \
    FILE *f = fichero_lectura(salida);        \
    if (f == NULL) return -1

// Does not use FICHERO because a bad channel must also set *error: a caller that looks only at the
// flag would otherwise take codigo, which is not filled in, for a record code.
int vplan_lee_codigo(vplan_salida_t *salida, BYTE *codigo, BOOL *error)
{
    FILE *f = fichero_lectura(salida);
    if (f == NULL) {
        if (error) *error = CIERTO;
        return -1;
    }
    return vplf_lee_codigo(f, codigo, error);
}

// codigo is the code just read with vplan_lee_codigo. It has to be passed on because two kinds of
// record, VPLF_ATRIBUTOS and VPLF_SOLO_CAPA, are read by this one call.
int vplan_lee_atributos(vplan_salida_t *salida, BYTE codigo, BYTE *inicial, BYTE *capa, BYTE *pluma,
                        BYTE *color, BYTE *tipo_linea, BYTE *extra)
{
    FICHERO(salida);
    return vplf_lee_atributos(f, codigo, inicial, capa, pluma, color, tipo_linea, extra);
}

// The name comes back as a string that the caller releases with cad_libera, as the replay and the
// copy below do.
int vplan_lee_capa(vplan_salida_t *salida, BYTE *capa, char **nombre, BYTE *pluma, BYTE *color,
                   BYTE *tipo_linea, BYTE *extra)
{
    FICHERO(salida);
    return vplf_lee_capa(f, capa, nombre, pluma, color, tipo_linea, extra);
}

// Like the other readers here, it must follow the reading of its own code, since the file position
// is the only state between calls. The channel's origin offset plays no part in reading.
int vplan_lee_linea(vplan_salida_t *salida, double *x1, double *y1, double *x2, double *y2)
{
    FICHERO(salida);
    return vplf_lee_linea(f, x1, y1, x2, y2);
}

int vplan_lee_circulo(vplan_salida_t *salida, double *xc, double *yc, double *r)
{
    FICHERO(salida);
    return vplf_lee_circulo(f, xc, yc, r);
}

// An arc is stored as centre, start and end point; the radius has to be worked out from the centre
// and the start, as vplan_limites_arco does.
int vplan_lee_arco(vplan_salida_t *salida, double *xc, double *yc, double *x1, double *y1, double *x2, double *y2)
{
    FICHERO(salida);
    return vplf_lee_arco(f, xc, yc, x1, y1, x2, y2);
}

int vplan_lee_solido(vplan_salida_t *salida, double *x1, double *y1, double *x2, double *y2, double *x3,
                     double *y3, double *x4, double *y4, BOOL *relleno)
{
    FICHERO(salida);
    return vplf_lee_solido(f, x1, y1, x2, y2, x3, y3, x4, y4, relleno);
}

int vplan_lee_vertice(vplan_salida_t *salida, double *x, double *y)
{
    FICHERO(salida);
    return vplf_lee_vertice(f, x, y);
}

int vplan_lee_texto(vplan_salida_t *salida, char **texto, double *x, double *y, BYTE *justificacion,
                    double *alto, double *ancho, double *coseno, double *seno, double *longitud)
{
    FICHERO(salida);
    return vplf_lee_texto(f, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud, NULL);
}

// The extra results are the key and its offset (dx, dy), which the replay adds to the text's
// position before drawing.
int vplan_lee_texto_con_clave(vplan_salida_t *salida, char **texto, double *x, double *y,
                              BYTE *justificacion, double *alto, double *ancho, double *coseno,
                              double *seno, double *longitud, char **clave, double *dx, double *dy)
{
    FICHERO(salida);
    return vplf_lee_texto_con_clave(f, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud, NULL,
                                    clave, dx, dy, NULL);
}

int vplan_lee_cadena(vplan_salida_t *salida, char **texto)
{
    FICHERO(salida);
    return vplf_lee_cadena(f, texto);
}

int vplan_lee_total(vplan_salida_t *salida, BYTE *indice, double *valor)
{
    FICHERO(salida);
    return vplf_lee_total(f, indice, valor);
}

/* ---------------------------------------------------------------- text fields */

// CIERTO when formato is plain text around exactly one floating conversion
// of bounded width and precision.
static BOOL formato_seguro(const char *formato)
{
    // Accepts "%8.2f m" and "100%% %g"; refuses "%d", "%s", "%lf", a width given as "*", and a
    // format with no conversion or with two. The caller passes exactly one double, so any other
    // count or type would make snprintf read an argument that is not there.
    int conversiones = 0;
    for (const char *p = formato; *p; p++) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            p++;
            continue;
        }
        p++;
        while (*p && strchr("-+ #0", *p)) p++;
        int digitos = 0, valor = 0;
        while (isdigit(static_cast<unsigned char>(*p))) {
            valor = valor * 10 + (*p++ - '0');
            // Stopping at the third digit also keeps valor at 99 or below while it is being built
            // up, so a long run of digits cannot overflow it.
            if (++digitos > 2) return FALSO;
        }
        if (valor > 40) return FALSO;
        if (*p == '.') {
            p++;
            digitos = valor = 0;
            while (isdigit(static_cast<unsigned char>(*p))) {
                valor = valor * 10 + (*p++ - '0');
                if (++digitos > 2) return FALSO;
            }
            if (valor > 40) return FALSO;
        }
        // The test for the end of the string is needed because strchr also finds the terminating
        // zero, which would let a format cut off after "%" or "%5" pass as complete.
        if (*p == 0 || !strchr("fFeEgG", *p)) return FALSO;
        conversiones++;
    }
    return conversiones == 1 ? CIERTO : FALSO;
}

// The printed value of one field (between the brackets); FALSO when the
// field is malformed (the field is then left as it is).
static BOOL valor_campo(const std::string &campo, const totales_t *totales, int32_t incremento, std::string *valor)
{
    char b[160];
    // A total's field is E, the index, M and a format. With totales[3] at 12.5, "E3M%.2f" prints
    // "12.50".
    if (!campo.empty() && campo[0] == 'E') {
        size_t i = 1;
        uint32_t numero = 0;
        // Takes six digits at most, so the index cannot overflow; a seventh digit is then met
        // where the M is expected and the field is malformed.
        while (i < campo.size() && isdigit(static_cast<unsigned char>(campo[i])) && i < 7)
            numero = numero * 10 + static_cast<uint32_t>(campo[i++] - '0');
        BOOL hay_m = i < campo.size() && campo[i] == 'M';
        ASERTO_TEXTO(hay_m, "textoOrigen[i] == 'M'");
        if (!hay_m) return FALSO;
        ASERTO_TEXTO(i + 1 < campo.size(), "i+1 < ultimo");
        if (i + 1 >= campo.size()) return FALSO;
        std::string formato = campo.substr(i + 1);
        double v = 0.;
        // Without totals, or with an index beyond them, the field still prints, with the value 0.
        // The second case is reported as well.
        if (totales != NULL) {
            ASERTO_TEXTO(numero < totales->numTotales, "numero < totales->numTotales");
            if (numero < totales->numTotales && totales->totales != NULL) v = totales->totales[numero];
        }
        // The format comes out of the text itself, so it reaches snprintf only after the check;
        // otherwise the value is printed with "%g". Output longer than the buffer is cut by
        // snprintf.
        if (formato_seguro(formato.c_str())) snprintf(b, sizeof b, formato.c_str(), v);
        else snprintf(b, sizeof b, "%g", v);
        *valor = b;
        return CIERTO;
    }
    // Any other field is a plain number raised by incremento: "12" with an increment of 5 gives
    // "17". An empty field, a sign, a blank or more than nine digits make it malformed. Leading
    // zeros are lost: "007" with increment 0 gives "7".
    BOOL digitos = !campo.empty() && campo.size() <= 9;
    for (char c : campo)
        if (c < '0' || c > '9') digitos = FALSO;
    ASERTO_TEXTO(digitos, "textoOrigen[i] >= '0' && textoOrigen[i] <= '9'");
    if (!digitos) return FALSO;
    // The sum is made in 64 bits, since nine digits plus a large increment can pass the 32-bit
    // range.
    snprintf(b, sizeof b, "%lld", std::atoll(campo.c_str()) + static_cast<long long>(incremento));
    *valor = b;
    return CIERTO;
}

// Cuts the text to VPLF_MAX_CADENA - 1 characters and ends it with a zero. Because the parameter
// is a std::string, a plain C string is copied before the buffer is overwritten, so even the
// previous result can be passed in again.
static const char *guarda_expandido(const std::string &t)
{
    size_t l = t.size() < VPLF_MAX_CADENA - 1 ? t.size() : VPLF_MAX_CADENA - 1;
    memcpy(s_expandido, t.data(), l);
    s_expandido[l] = 0;
    return s_expandido;
}

// Three ways through: "@name" is replaced by a text of textoVar; a text whose length is already
// known is returned as it stands; otherwise its bracketed fields are printed and the length is
// measured into *longitud. The result lies in the shared buffer, and NULL means there is nothing
// to draw.
const char *vplan_expande_texto(const char *texto, int16_t familia, int32_t no_usado,
                                const texto_var_t *textoVar, const totales_t *totales, int16_t estilo,
                                double alto, double ancho, int32_t incremento, double *longitud)
{
    (void)no_usado;
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(longitud);
    if (texto == NULL || longitud == NULL) return NULL;
    // A lone "@" is ordinary text, and so is "@name" when no variable texts are given; both go on
    // to the paths below.
    if (texto[0] == '@' && texto[1] != 0 && textoVar != NULL) {
        const char *nombre = texto + 1;
        ASERTO_TEXTO(familia != 0, "familiaTotal != 0");
        ASERTO_TEXTO(familia >= -1 && familia <= textoVar->numTotalFamilias,
                     "familiaTotal >= -1 && familiaTotal <= textoVar->numTotalFamilias");
        int32_t indtexto = -1;
        // Names are compared without regard to case, and the first match wins.
        for (int32_t i = 0; i < textoVar->numVariables && textoVar->indiceTexto != NULL; i++)
            if (textoVar->indiceTexto[i].nombre != NULL &&
                cad_cadenas_iguales_may_o_min(textoVar->indiceTexto[i].nombre, nombre)) {
                indtexto = i;
                break;
            }
        if (indtexto < 0) {
            ERROR_INTERNO();
            return NULL;
        }
        const indice_texto_t *v = &textoVar->indiceTexto[indtexto];
        int32_t numero = -1;
        if (v->por_familia) {
            // Family -1 stands for no family in particular, so no single text can be chosen and
            // the variable's name, without the "@", is shown in its place.
            if (familia == -1) return guarda_expandido(nombre);
            // Families count from 1 and the array from 0. With texto_familia holding {4, 7},
            // family 2 takes entry 1 and so text number 7.
            if (familia >= 1 && familia <= textoVar->numTotalFamilias && v->texto_familia != NULL)
                numero = v->texto_familia[familia - 1];
        } else {
            numero = v->texto;
        }
        ASERTO_TEXTO(numero >= 0 && numero < textoVar->numTextos, "texto >= 0 && texto < textoVar->numTextos");
        if (numero < 0 || numero >= textoVar->numTextos || textoVar->texto == NULL || textoVar->texto[numero] == NULL)
            return NULL;
        const char *r = guarda_expandido(textoVar->texto[numero]);
        // The length that came in belonged to the "@name" text, so it is measured again on the
        // replacement.
        vfont_longitud_texto(r, alto, ancho, estilo, longitud);
        return r;
    }
    // Exactly -1 marks a length still to be measured. Any other value means the text is final, and
    // brackets in it are then drawn as they are.
    if (*longitud != -1.0) {
        ASERTO(*longitud >= 0.);
        return guarda_expandido(texto);
    }
    std::string actual(texto);
    // Where the search for the next field starts. It moves past each printed value, so a bracket
    // produced by a field's own format is not taken for another field.
    size_t desde = 0;
    for (;;) {
        // With increment 3 and total 0 at 2.5, "Pos [12]/[E0M%.1f]" becomes "Pos 15/[E0M%.1f]" in
        // the first pass and "Pos 15/2.5" in the second.
        size_t primero = actual.find('[', desde);
        if (primero == std::string::npos) break;
        size_t ultimo = actual.find(']', primero);
        ASERTO_TEXTO(ultimo != std::string::npos, "ultimo != -1");
        // An opening bracket that is never closed ends the expansion, and the rest of the text
        // stays as written.
        if (ultimo == std::string::npos) break;
        std::string valor;
        if (!valor_campo(actual.substr(primero + 1, ultimo - primero - 1), totales, incremento, &valor)) {
            desde = ultimo + 1;   // a malformed field stays as it is
            continue;
        }
        actual = actual.substr(0, primero) + valor + actual.substr(ultimo + 1);
        // Keeps the string within what the shared buffer can hold. After a cut, desde may lie
        // beyond the end; find then answers npos and the loop stops.
        if (actual.size() >= VPLF_MAX_CADENA) actual.resize(VPLF_MAX_CADENA - 1);
        desde = primero + valor.size();
    }
    const char *r = guarda_expandido(actual);
    vfont_longitud_texto(r, alto, ancho, estilo, longitud);
    return r;
}

// Frees the texts, the names, the family arrays and the two tables that hold them, but not the
// record itself. Elements go before their tables, which hold the only pointers to them. Pointers
// and counts are cleared at the end, so a second call finds nothing to free.
void vplan_libera_textos_variables(texto_var_t *textoVar)
{
    ASERTO_PUNTERO(textoVar);
    if (textoVar == NULL) return;
    if (textoVar->numTextos == 0) ASERTO(textoVar->texto == NULL);
    if (textoVar->numVariables == 0) ASERTO(textoVar->indiceTexto == NULL);
    if (textoVar->texto != NULL) {
        for (int32_t i = 0; i < textoVar->numTextos; i++)
            if (textoVar->texto[i] != NULL) cad_libera(textoVar->texto[i]);
        mem_free(textoVar->texto);
    }
    if (textoVar->indiceTexto != NULL) {
        for (int32_t i = 0; i < textoVar->numVariables; i++) {
            if (textoVar->indiceTexto[i].nombre != NULL) cad_libera(textoVar->indiceTexto[i].nombre);
            if (textoVar->indiceTexto[i].texto_familia != NULL) mem_free(textoVar->indiceTexto[i].texto_familia);
        }
        mem_free(textoVar->indiceTexto);
    }
    textoVar->texto = NULL;
    textoVar->indiceTexto = NULL;
    textoVar->numTextos = 0;
    textoVar->numVariables = 0;
}

/* ---------------------------------------------------------------- replay */

static BOOL capa_visible(BYTE capa, const array_t *visibles)
{
    // Layer 0 is shown whatever the list says. With a NULL or empty list it is the only layer
    // shown.
    if (capa == 0) return CIERTO;
    uint32_t n = visibles != NULL ? arr_GetNumElementos(visibles) : 0;
    for (uint32_t i = 0; i < n; i++)
        if (arr_GetUShort(visibles, i) == capa) return CIERTO;
    return FALSO;
}

static void suma_total(totales_t *totales, BYTE indice, double valor)
{
    ASERTO(totales);
    if (totales == NULL) return;   // the value is skipped
    // The array grows up to the index, with the gap set to 0: two totals and a value of 3 for
    // index 4 give five totals, entries 2 and 3 at 0 and entry 4 at 3. The index is a byte, so
    // there are 256 at most.
    if (indice >= totales->numTotales) {
        totales->totales = static_cast<double *>(mem_realloc(totales->totales, (indice + 1u) * sizeof(double)));
        for (uint32_t i = totales->numTotales; i <= indice; i++) totales->totales[i] = 0.;
        totales->numTotales = static_cast<uint16_t>(indice + 1);
        totales->totales[indice] = valor;
        return;
    }
    totales->totales[indice] += valor;
}

// What a replay carries from record to record. Only visible and modo_polilinea change on the way,
// together with the entries of mapa and the totals that it points to; the rest is fixed by
// repite_plano before the first record.
typedef struct repeticion_t {
    vplan_salida_t *destino;
    double xc, yc, c, s, div, f100;
    BOOL visible, modo_polilinea;
    const array_t *visibles;
    totales_t *totales;
    int16_t familia;
    int32_t incremento;
    const texto_var_t *textoVar;
    const char *ruta;
    BYTE *mapa;   // plot-file targets: the source's layers renumbered after the target's
    int32_t veces;   // the first repetition count, handed to the text expansion
} repeticion_t;

// A text record (04, or 0E with its key and offset), as the plot file holds
// it; the texts are the caller's (cad_libera).
typedef struct texto_leido_t {
    char *texto, *clave;
    double x, y, alto, ancho, tc, ts, lon, ox, oy;   // ox, oy: the key's offset, 0 for 04
    BYTE just;
} texto_leido_t;

// The record is cleared first, so after a plain text clave is NULL and the offset 0, and callers
// can handle both codes alike and test both pointers before freeing them, even when the read
// fails.
static int lee_texto(FILE *f, BYTE codigo, texto_leido_t *t)
{
    *t = texto_leido_t{};
    if (codigo == VPLF_TEXTO)
        return vplf_lee_texto(f, &t->texto, &t->x, &t->y, &t->just, &t->alto, &t->ancho, &t->tc, &t->ts, &t->lon,
                              NULL);
    return vplf_lee_texto_con_clave(f, &t->texto, &t->x, &t->y, &t->just, &t->alto, &t->ancho, &t->tc, &t->ts,
                                    &t->lon, NULL, &t->clave, &t->ox, &t->oy, NULL);
}

// The factor is applied to the file's coordinates before the transformation, so xc and yc are not
// multiplied by it. Lengths do not come through here and take f100 / div directly.
static void punto(const repeticion_t *r, double *x, double *y)
{
    *x *= r->f100;
    *y *= r->f100;
    mt_gira_traslada_escala(x, y, r->xc, r->yc, r->c, r->s, r->div);
}

// One record onto the target; FALSO stops the replay.
static BOOL repite_registro(repeticion_t *r, FILE *f, BYTE codigo)
{
    // Eight values hold the largest record read into it, the four corners of a solid.
    double v[8];
    int leidos = 0;
    switch (codigo) {
    case VPLF_ATRIBUTOS:
    case VPLF_SOLO_CAPA: {
        BYTE a[6];
        leidos = vplf_lee_atributos(f, codigo, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        if (leidos <= 0) break;
        // Decided on the number the file uses, before the map below replaces it, because the list
        // of visible layers is in the file's numbering.
        if (a[1] != VPLAN_NOCAMBIAR) r->visible = capa_visible(a[1], r->visibles);
        // With mapa[3] at 12, a change to layer 3 is written as layer 12. A layer the file never
        // defined keeps the current one, except layer 0, which passes through as 0.
        if (r->mapa != NULL && a[1] != VPLAN_NOCAMBIAR && a[1] != VPLAN_PORCAPA)
            a[1] = r->mapa[a[1]] != VPLAN_NOCAMBIAR ? r->mapa[a[1]] : (a[1] == 0 ? 0 : VPLAN_NOCAMBIAR);
        ASERTO_TEXTO(!r->modo_polilinea, "!modo_polilinea");
        // Inside a polyline an attribute change is reported and not sent on, so the target's open
        // polyline is not interrupted.
        if (!r->modo_polilinea) vplan_atributos(r->destino, a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
    }
    case VPLF_CAPA: {
        BYTE a[5];
        char *nombre = NULL;
        leidos = vplf_lee_capa(f, &a[0], &nombre, &a[1], &a[2], &a[3], &a[4]);
        if (leidos <= 0) break;
        // Inside a polyline the definition is read, to keep the place in the file, and then
        // dropped.
        if (r->modo_polilinea) {
        } else if (r->mapa != NULL) {
            // The first definition of a number counts; a repeated one keeps the layer already
            // assigned and uses up no new number in the target.
            if (r->mapa[a[0]] == VPLAN_NOCAMBIAR)
                r->mapa[a[0]] = vplan_define_capa(r->destino, VPLAN_NOCAMBIAR, nombre, a[1], a[2], a[3], a[4]);
        } else {
            // Other targets take the file's own numbers. They may coincide with the channel's,
            // which is why repite_plano puts the channel's layers aside beforehand.
            vplan_define_capa(r->destino, a[0], nombre, a[1], a[2], a[3], a[4]);
        }
        cad_libera(nombre);
        break;
    }
    case VPLF_LINEA:
        leidos = vplf_lee_linea(f, &v[0], &v[1], &v[2], &v[3]);
        // The visibility test comes after the read: a hidden record must still be consumed, or its
        // data would be taken for the next code.
        if (leidos <= 0 || !r->visible) break;
        punto(r, &v[0], &v[1]);
        punto(r, &v[2], &v[3]);
        vplan_linea(r->destino, v[0], v[1], v[2], v[3]);
        break;
    case VPLF_CIRCULO:
    case VPLF_CIRCULO_RELLENO:
        leidos = vplf_lee_circulo(f, &v[0], &v[1], &v[2]);
        if (leidos <= 0 || !r->visible) break;
        punto(r, &v[0], &v[1]);
        // A length is scaled and neither moved nor turned: a radius of 0.5 with factor 100 and
        // divisor 50 is drawn as 1.
        v[2] = v[2] * r->f100 / r->div;
        if (codigo == VPLF_CIRCULO) vplan_circulo(r->destino, v[0], v[1], v[2]);
        else vplan_circulo_relleno(r->destino, v[0], v[1], v[2]);
        break;
    case VPLF_ARCO:
        leidos = vplf_lee_arco(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        if (leidos <= 0 || !r->visible) break;
        for (int i = 0; i < 6; i += 2) punto(r, &v[i], &v[i + 1]);
        vplan_arco(r->destino, v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    case VPLF_SOLIDO: {
        BOOL relleno = FALSO;
        leidos = vplf_lee_solido(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &relleno);
        if (leidos <= 0 || !r->visible) break;
        for (int i = 0; i < 8; i += 2) punto(r, &v[i], &v[i + 1]);
        vplan_solido(r->destino, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], relleno);
        break;
    }
    case VPLF_TEXTO:
    case VPLF_TEXTO_CON_CLAVE: {
        texto_leido_t t;
        leidos = lee_texto(f, codigo, &t);
        char *texto = t.texto, *clave = t.clave;
        double x = t.x, y = t.y, alto = t.alto, ancho = t.ancho, tc = t.tc, ts = t.ts, lon = t.lon, ox = t.ox,
               oy = t.oy;
        BYTE just = t.just;
        if (leidos > 0 && r->visible && !r->modo_polilinea) {
            // Fields print the totals added up so far, so a total has to stand before the text
            // that shows it. lon goes in as stored, or -1, and comes out measured in the file's
            // units.
            const char *texto2 = vplan_expande_texto(texto, r->familia, r->veces, r->textoVar, r->totales, 0, alto,
                                                     ancho, r->incremento, &lon);
            if (codigo == VPLF_TEXTO_CON_CLAVE && texto2 != NULL) ASERTO(cad_cadenas_iguales(texto, texto2));
            if (texto2 != NULL && texto2[0] != 0) {
                // Copied out of the shared buffer, so that another expansion during the drawing
                // cannot change the text.
                std::string mostrado(texto2);
                // The key's offset is in the file's units and axes, so it is added before the
                // point is transformed and turns with the drawing.
                x += ox;
                y += oy;
                punto(r, &x, &y);
                double nc, ns;
                // The text's own direction and the rotation of the whole drawing are added as
                // angles, so a text at 30 degrees in a drawing turned by 60 is drawn at 90.
                mt_suma_angulos(tc, ts, r->c, r->s, &nc, &ns);
                double k = r->f100 / r->div;
                vplan_texto_con_longitud(r->destino, mostrado.c_str(), x, y, just, alto * k, ancho * k, nc, ns, lon * k);
            }
        }
        // Outside the test above, so that the strings are also released for hidden texts and after
        // a failed read.
        if (texto != NULL) cad_libera(texto);
        if (clave != NULL) cad_libera(clave);
        break;
    }
    case VPLF_CADENA:
        leidos = vplf_lee_cadena(f, NULL);
        break;
    case VPLF_TOTAL: {
        BYTE indice;
        double valor;
        leidos = vplf_lee_total(f, &indice, &valor);
        // Totals add up whatever the visibility of the current layer, so hiding a layer does not
        // change the sums that texts show.
        if (leidos > 0) suma_total(r->totales, indice, valor);
        break;
    }
    case VPLF_COMIENZA_POLILINEA:
        // This record is a code with no data. The 1 stands for a successful read, so that the
        // common test at the end does not take it for damage.
        leidos = 1;
        ASERTO_TEXTO(!r->modo_polilinea, "!modo_polilinea");
        if (r->modo_polilinea) break;
        r->modo_polilinea = CIERTO;
        vplan_comienza_polilinea(r->destino);
        break;
    case VPLF_VERTICE:
        leidos = vplf_lee_vertice(f, &v[0], &v[1]);
        if (leidos <= 0) break;
        ASERTO_TEXTO(r->modo_polilinea, "modo_polilinea");
        // Only the vertices are withheld on a hidden layer; the start and the end still reach the
        // target, so the two stay paired there.
        if (!r->modo_polilinea || !r->visible) break;
        punto(r, &v[0], &v[1]);
        vplan_vertice(r->destino, v[0], v[1]);
        break;
    case VPLF_TERMINA_POLILINEA:
        leidos = 1;
        ASERTO_TEXTO(r->modo_polilinea, "modo_polilinea");
        if (!r->modo_polilinea) break;
        r->modo_polilinea = FALSO;
        vplan_termina_polilinea(r->destino);
        break;
    case VPLF_COMIENZA_BLOQUE:
    case VPLF_TERMINA_BLOQUE:
        leidos = 1;
        break;
    default:
        ERROR_INTERNO();
        // An unknown code ends the replay, because without knowing its length the start of the
        // next record cannot be found.
        return FALSO;
    }
    if (leidos <= 0) informa_plano("leidos > 0", r->ruta, __LINE__);
    return leidos > 0 ? CIERTO : FALSO;
}

// The replay of a whole file onto any channel; FALSO when the file cannot
// be opened or the channel cannot take it (nothing drawn).  A damaged file
// is reported and drawn up to the damage.
static BOOL repite_plano(vplan_salida_t *salida, const char *ruta, double xc, double yc,
                         const array_t *visibles, totales_t *totales, int16_t familia, int32_t incremento,
                         int32_t veces, double coseno, double seno, double divEscala, BOOL factor100,
                         const texto_var_t *textoVar, BOOL falta_sin_informe)
{
    int32_t t = salida->m_salida;
    BOOL generica = t == SALIDA_PANTALLA || t == SALIDA_LIMITES || t == SALIDA_HDC || t == SALIDA_PANEL;
    BOOL dxf = (t == SALIDA_DXF_2D || t == SALIDA_DXF_3D) && salida->dxf != NULL;
    BOOL fichero = t == SALIDA_FILE && salida->vplan_file != NULL && salida->vplan_file->m_file != NULL;
    // The target is checked before the file is opened, so these refusals leave nothing to undo on
    // the channel stack.
    if ((!generica || salida->generico == NULL) && !dxf && !fichero) return FALSO;
    if (!(std::isfinite(divEscala) && divEscala > 0.)) return FALSO;
    if (ruta == NULL) return FALSO;
    if (falta_sin_informe) {
        // A file that is not there is the caller's to report.
        FILE *prueba = lc_fopen_si_existe(ruta, "rb");
        if (prueba == NULL) return FALSO;
        lc_fclose(prueba);
    }
    // The source is read through a channel of its own, which goes on top of the stack while the
    // replay lasts. Drawing therefore has to go to salida itself and not to the current channel.
    vplan_salida_t *lectura = vplan_crea_salida_fichero(ruta, "rb");
    if (lectura == NULL) return FALSO;
    vplgen_t *g = salida->generico;
    BYTE mapa_capas[256];
    // One entry for each possible layer byte; VPLAN_NOCAMBIAR marks a number that the file has not
    // defined yet.
    memset(mapa_capas, VPLAN_NOCAMBIAR, sizeof mapa_capas);
    if (dxf) {
        // The file numbers its layers from 0: the channel's own go to the
        // layer table first, so that no number is defined twice.
        if (dxfarray_num_capas_definidas(salida->dxf->ArrayCapasDxf) > 0) vpldxf_cierra_capas(salida->dxf);
    } else if (generica) {
        // The file's layers are about to be defined over the device's own. Both calls are undone
        // after the loop, so a return added between here and there would leave the device with the
        // file's layers.
        vplgen_guarda_capas(g);
        vplgen_usa_colores_transformados(g);
    }
    BYTE capa_mas_alta = salida->m_CapaMasAlta;   // the file's layers are not the channel's

    repeticion_t r = {};
    r.destino = salida;
    r.xc = xc; r.yc = yc; r.c = coseno; r.s = seno; r.div = divEscala;
    // Coordinates are multiplied by 100 or left alone: with the factor and a divisor of 50, a
    // length of 1 in the file is drawn as 2.
    r.f100 = factor100 ? 100. : 1.;
    r.visible = CIERTO;
    r.visibles = visibles;
    r.totales = totales;
    r.familia = familia;
    r.incremento = incremento;
    r.veces = veces;
    r.textoVar = textoVar;
    r.ruta = ruta;
    // Only a plot-file target renumbers layers; for the others a NULL map tells repite_registro to
    // keep the file's numbers.
    r.mapa = fichero ? mapa_capas : NULL;
    FILE *f = lectura->vplan_file->m_file;
    for (;;) {
        BYTE codigo;
        BOOL error = FALSO;
        if (vplf_lee_codigo(f, &codigo, &error) <= 0 || error) {
            informa_plano("error == FALSO", ruta, __LINE__);
            break;
        }
        if (codigo == VPLF_FIN) {
            // An end code without a complete tail is reported, but what has been drawn stays.
            if (!vplf_cola_completa(f)) informa_plano("codigo == 0xFF", ruta, __LINE__);
            break;
        }
        if (!repite_registro(&r, f, codigo)) break;
    }
    if (r.modo_polilinea) vplan_termina_polilinea(salida);   // a damaged file left it open
    // Takes the reading channel off the stack again; f belongs to it and is not to be used from
    // here on.
    vplan_cierra_salida(lectura);
    if (dxf) {
        vpldxf_cierra_capas(salida->dxf);
    } else if (generica) {
        vplgen_repone_capas(g);
        vplgen_deja_colores_transformados(g);
    }
    // The layers a plot file received are its own from now on.
    if (!fichero) salida->m_CapaMasAlta = capa_mas_alta;
    // Also the answer after damage: CIERTO says that the replay was carried out, not that the file
    // was whole.
    return CIERTO;
}

void vplan_dibuja_plano(vplan_salida_t *salida, const char *ruta, double xc, double yc,
                        const array_t *visibles, totales_t *totales, int16_t familia1, int16_t familia2,
                        int32_t incremento, double coseno, double seno, double divEscala,
                        BOOL factor100, const double *no_usado, const texto_var_t *textoVar)
{
    (void)no_usado;
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    int32_t t = salida->m_salida;
    BOOL generica = t == SALIDA_PANTALLA || t == SALIDA_LIMITES || t == SALIDA_HDC || t == SALIDA_PANEL;
    BOOL dxf = (t == SALIDA_DXF_2D || t == SALIDA_DXF_3D) && salida->dxf != NULL;
    // A plot-file target is refused here although repite_plano could serve it;
    // vplan_inserta_fichero_grafico is the entry that accepts one.
    if ((!generica || salida->generico == NULL) && !dxf) {   // plot files
        ERROR_INTERNO();
        return;
    }
    ASERTO(divEscala > 0.);
    if (!(std::isfinite(divEscala) && divEscala > 0.)) return;
    // The two family numbers are only ever used as their sum. The last argument leaves out the
    // quiet test for a missing file, and the result is dropped, so the caller does not learn
    // whether anything was drawn.
    repite_plano(salida, ruta, xc, yc, visibles, totales, static_cast<int16_t>(familia1 + familia2), incremento,
                 0, coseno, seno, divEscala, factor100, textoVar, FALSO);
}

// Replays a file onto any kind of channel and tells the caller whether it could. A missing file
// gives FALSO with no report from the test made beforehand. Note that en_unidades is the opposite
// of the factor: CIERTO leaves the coordinates as they are, FALSO multiplies them by 100.
BOOL vplan_inserta_fichero_grafico(vplan_salida_t *salida, const char *fichero, double x, double y,
                                   const array_t *capas, totales_t *totales, int16_t familia_base,
                                   int16_t num_familia, int32_t numero, double coseno, double seno,
                                   double divEscala, BOOL en_unidades, const array_t *num_de_veces,
                                   const texto_var_t *textos)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL || fichero == NULL) return FALSO;
    ASERTO(divEscala > 0.);
    // Only the first count is used; a missing or empty list gives 0.
    int32_t veces = num_de_veces != NULL && arr_GetNumElementos(num_de_veces) > 0 ? arr_GetUShort(num_de_veces, 0) : 0;
    return repite_plano(salida, fichero, x, y, capas, totales, static_cast<int16_t>(familia_base + num_familia),
                        numero, veces, coseno, seno, divEscala, en_unidades ? FALSO : CIERTO, textos, CIERTO);
}

/* ---------------------------------------------------------------- copy */

// One record of the source into the target's writer; FALSO stops the copy.
static BOOL copia_registro(vplan_salida_t *salida, FILE *f, const char *ruta, BYTE codigo, BYTE *mapa,
                           double xc, double yc, double c, double s, double div)
{
    vplf_t *vf = salida->vplan_file;
    // Records go straight to the target's file and not through the drawing calls, so the channel's
    // origin offset is not added, and no layer is left out for being hidden.
    FILE *df = vf->m_file;
    double v[8];
    int leidos = 0;
    auto punto = [&](double *x, double *y) { mt_gira_traslada_escala(x, y, xc, yc, c, s, div); };
    switch (codigo) {
    case VPLF_ATRIBUTOS:
    case VPLF_SOLO_CAPA: {
        BYTE a[6];
        leidos = vplf_lee_atributos(f, codigo, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]);
        if (leidos <= 0) break;
        if (a[1] != VPLAN_NOCAMBIAR) {
            ASERTO_TEXTO(mapa[a[1]] != VPLAN_NOCAMBIAR, "mapa_capas[capadxf] != VPLAN_NOCAMBIAR");
            // The file's numbers mean nothing in the target, whose own layers may already use
            // them.
            a[1] = mapa[a[1]];   // an unknown layer keeps the current one
        }
        vplf_graba_atributos(a[0], a[1], a[2], a[3], a[4], a[5], df);
        break;
    }
    case VPLF_CAPA: {
        BYTE a[5];
        char *nombre = NULL;
        leidos = vplf_lee_capa(f, &a[0], &nombre, &a[1], &a[2], &a[3], &a[4]);
        if (leidos <= 0) break;
        ASERTO_TEXTO(mapa[a[0]] == VPLAN_NOCAMBIAR, "mapa_capas[capa] == VPLAN_NOCAMBIAR");
        // A target whose highest layer is 5 receives the source's layers 0 and 1 as 6 and 7. When
        // no number is left the entry stays at VPLAN_NOCAMBIAR, and what belongs to that layer is
        // written on the current one.
        if (mapa[a[0]] == VPLAN_NOCAMBIAR) mapa[a[0]] = vplan_define_capa(salida, VPLAN_NOCAMBIAR, nombre, a[1], a[2], a[3], a[4]);
        cad_libera(nombre);
        break;
    }
    case VPLF_LINEA:
        leidos = vplf_lee_linea(f, &v[0], &v[1], &v[2], &v[3]);
        if (leidos <= 0) break;
        punto(&v[0], &v[1]);
        punto(&v[2], &v[3]);
        vplf_graba_linea(v[0], v[1], v[2], v[3], df);
        break;
    case VPLF_CIRCULO:
    case VPLF_CIRCULO_RELLENO:
        leidos = vplf_lee_circulo(f, &v[0], &v[1], &v[2]);
        if (leidos <= 0) break;
        punto(&v[0], &v[1]);
        // The radius is divided like any length; the factor 100 of the replay does not exist in a
        // copy.
        vplf_graba_circulo(v[0], v[1], v[2] / div, codigo == VPLF_CIRCULO_RELLENO ? CIERTO : FALSO, df);
        break;
    case VPLF_ARCO:
        leidos = vplf_lee_arco(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        if (leidos <= 0) break;
        for (int i = 0; i < 6; i += 2) punto(&v[i], &v[i + 1]);
        vplf_graba_arco(v[0], v[1], v[2], v[3], v[4], v[5], df);
        break;
    case VPLF_SOLIDO: {
        BOOL relleno = FALSO;
        leidos = vplf_lee_solido(f, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &relleno);
        if (leidos <= 0) break;
        for (int i = 0; i < 8; i += 2) punto(&v[i], &v[i + 1]);
        vplf_graba_solido(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], relleno, df);
        break;
    }
    case VPLF_VERTICE:
        leidos = vplf_lee_vertice(f, &v[0], &v[1]);
        if (leidos <= 0) break;
        punto(&v[0], &v[1]);
        vplf_graba_vertice(v[0], v[1], df);
        break;
    case VPLF_TEXTO:
    case VPLF_TEXTO_CON_CLAVE: {
        texto_leido_t t;
        leidos = lee_texto(f, codigo, &t);
        char *texto = t.texto, *clave = t.clave;
        double x = t.x, y = t.y, alto = t.alto, ancho = t.ancho, tc = t.tc, ts = t.ts, lon = t.lon, ox = t.ox,
               oy = t.oy;
        BYTE just = t.just;
        if (leidos > 0) {
            punto(&x, &y);
            double nc, ns;
            mt_suma_angulos(tc, ts, c, s, &nc, &ns);
            // The mark -1 must pass unchanged. Divided by 50 it would be -0.02, which
            // vplan_expande_texto would take for a known length, and the text's fields would never
            // be printed.
            double nl = lon == -1.0 ? lon : lon / div;
            if (codigo == VPLF_TEXTO) {
                // The text is written as read, with its "@name" or bracketed fields, so they are
                // filled in when the copy is replayed and not now.
                vplf_graba_texto(vf, texto, x, y, just, alto / div, ancho / div, nc, ns, nl);
            } else {
                // The offset is a displacement and not a point: it is turned and scaled about 0,
                // 0, since adding xc, yc would move the key a second time.
                mt_gira_traslada_escala(&ox, &oy, 0., 0., c, s, div);
                vplf_graba_texto_con_clave(vf, texto, x, y, just, alto / div, ancho / div, nc, ns, nl, clave, ox, oy);
            }
        }
        if (texto != NULL) cad_libera(texto);
        if (clave != NULL) cad_libera(clave);
        break;
    }
    case VPLF_TOTAL: {
        BYTE indice;
        double valor;
        leidos = vplf_lee_total(f, &indice, &valor);
        // Written with its value unchanged: divEscala applies to the geometry, not to the sums.
        if (leidos > 0) vplf_graba_total(indice, valor, df);
        break;
    }
    case VPLF_CADENA:
        // Read only to step over it: the source's strings, such as a description, do not go into
        // the target.
        leidos = vplf_lee_cadena(f, NULL);
        break;
    case VPLF_COMIENZA_POLILINEA:
    case VPLF_TERMINA_POLILINEA:
        vplf_graba_codigo(codigo, df);
        leidos = 1;
        break;
    case VPLF_COMIENZA_BLOQUE:
    case VPLF_TERMINA_BLOQUE:
        leidos = 1;   // the source's blocks would nest in the target's open block
        break;
    default:
        ERROR_INTERNO();
        return FALSO;
    }
    if (leidos <= 0) informa_plano("leidos > 0", ruta, __LINE__);
    return leidos > 0 ? CIERTO : FALSO;
}

void vplan_copia_plano(vplan_salida_t *salida, const char *ruta, double xc, double yc, double coseno,
                       double seno, double divEscala)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return;
    ASERTO(salida->m_salida == SALIDA_FILE);
    ASERTO(salida->vplan_file);
    if (salida->m_salida != SALIDA_FILE || salida->vplan_file == NULL || salida->vplan_file->m_file == NULL) return;
    ASERTO(divEscala > 0.);
    if (!(std::isfinite(divEscala) && divEscala > 0.)) return;
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    // The map lives for one call, so copying the same file twice defines its layers twice in the
    // target.
    BYTE mapa_capas[256];
    memset(mapa_capas, VPLAN_NOCAMBIAR, sizeof mapa_capas);
    for (;;) {
        BYTE codigo;
        BOOL error = FALSO;
        if (vplf_lee_codigo(f, &codigo, &error) <= 0) {
            informa_plano("error == FALSO", ruta, __LINE__);
            break;
        }
        // The end code is not copied: the target stays open for more records and gets its own end
        // when it is closed.
        if (codigo == VPLF_FIN) {
            if (!vplf_cola_completa(f)) informa_plano("codigo == 0xFF", ruta, __LINE__);
            break;
        }
        if (!copia_registro(salida, f, ruta, codigo, mapa_capas, xc, yc, coseno, seno, divEscala)) break;
    }
    lc_fclose(f);
}

// Works from file to file by path, without a channel, unlike vplan_copia_plano, which adds to a
// plot file already open.
BOOL vplan_copia_plano_reducido(const char *origen, const char *destino, double divisor)
{
    return vplf_copia_escalada(origen, destino, divisor);
}

/* ---------------------------------------------------------------- extents */

uint16_t vplan_explora_bloque_transformado(vplan_salida_t *salida, uint16_t bloque, int16_t familia,
                                           int32_t valor, const texto_var_t *textoVar,
                                           const totales_t *totales, envolvente_t *pol, int16_t modo,
                                           int32_t incremento, BYTE *capa_mas_alta, double xc, double yc,
                                           double coseno, double seno, double divEscala)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return FALSO;
    ASERTO(salida->m_salida == SALIDA_FILE);
    if (salida->m_salida != SALIDA_FILE || salida->vplan_file == NULL) return FALSO;
    // The measuring itself is done by vplf_contorno on the channel's plot file; this function
    // checks the channel and narrows the answer to 16 bits.
    return static_cast<uint16_t>(vplf_contorno(salida->vplan_file, bloque, familia, valor, textoVar, totales, pol,
                                               modo, incremento, capa_mas_alta, xc, yc, coseno, seno, divEscala));
}

uint16_t vplan_explora_bloque(vplan_salida_t *salida, uint16_t bloque, int16_t familia, int32_t valor,
                              const texto_var_t *textoVar, const totales_t *totales, envolvente_t *pol,
                              int16_t modo, int32_t incremento, BYTE *capa_mas_alta)
{
    // Offset 0, cosine 1, sine 0 and divisor 1 are the transformation that changes nothing.
    return vplan_explora_bloque_transformado(salida, bloque, familia, valor, textoVar, totales, pol, modo,
                                             incremento, capa_mas_alta, 0., 0., 1., 0., 1.);
}

void vplan_limites_bloque(vplan_salida_t *salida, uint16_t bloque, int16_t familia, int32_t valor,
                          const texto_var_t *textoVar, const totales_t *totales, double *xmin,
                          double *ymin, double *xmax, double *ymax, int32_t incremento)
{
    envolvente_t pol;
    mt_envolvente_inicializa(&pol);
    // Mode 1 widens only the box, which is all that is wanted here, and spares building the
    // outline.
    uint16_t res = vplan_explora_bloque(salida, bloque, familia, valor, textoVar, totales, &pol, 1, incremento, NULL);
    ASERTO(res == CIERTO);
    if (res == CIERTO) {
        // The envelope counts units of 0.0001 m and the caller gets metres: 12345 becomes 1.2345.
        // Any of the four pointers may be NULL, and on failure none of the values is touched.
        if (xmin) *xmin = pol.xmin / 1e4;
        if (ymin) *ymin = pol.ymin / 1e4;
        if (xmax) *xmax = pol.xmax / 1e4;
        if (ymax) *ymax = pol.ymax / 1e4;
    }
    mt_envolvente_libera(&pol);
}

// Opens the file as a reading channel, measures the whole of it and closes the channel again,
// whatever the result. The envelope is the caller's: it must be initialised before the call, is
// added to here, and is released by the caller.
uint16_t vplan_limites_plano_transformado(const char *ruta, int16_t familia, int32_t valor,
                                          const texto_var_t *textoVar, const totales_t *totales,
                                          envolvente_t *pol, int16_t modo, int32_t incremento,
                                          BYTE *capa_mas_alta, double xc, double yc, double coseno,
                                          double seno, double divEscala)
{
    vplan_salida_t *lectura = vplan_crea_salida_fichero(ruta, "rb");
    if (lectura == NULL) return FALSO;
    uint16_t res = vplan_explora_bloque_transformado(lectura, VPLF_TODO_EL_FICHERO, familia, valor, textoVar,
                                                     totales, pol, modo, incremento, capa_mas_alta, xc, yc,
                                                     coseno, seno, divEscala);
    vplan_cierra_salida(lectura);
    return res;
}

uint16_t vplan_limites_plano(const char *ruta, int16_t familia, int32_t valor, const texto_var_t *textoVar,
                             const totales_t *totales, envolvente_t *pol, int16_t modo,
                             int32_t incremento, BYTE *capa_mas_alta)
{
    return vplan_limites_plano_transformado(ruta, familia, valor, textoVar, totales, pol, modo, incremento,
                                            capa_mas_alta, 0., 0., 1., 0., 1.);
}

/* ---------------------------------------------------------------- whole files */

BOOL vplan_desplaza_bloque(vplan_salida_t *salida, uint16_t bloque, double dx, double dy)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    if (salida == NULL) return FALSO;
    ASERTO(salida->m_salida == SALIDA_FILE);
    if (salida->m_salida != SALIDA_FILE || salida->vplan_file == NULL) return FALSO;
    return vplf_desplaza_bloque(salida->vplan_file, bloque, dx, dy);
}

char *vplan_lee_descripcion(const char *ruta, BOOL *error) { return vplf_lee_titulo(ruta, error); }

BOOL vplan_cambia_descripcion(const char *ruta, const char *texto) { return vplf_cambia_titulo(ruta, texto); }

void vplan_graba_descripcion(vplan_salida_t *salida, const char *texto)
{
    // A channel of another kind is passed over without a report, so a caller can offer the
    // description without first asking what it draws on.
    if (salida == NULL || texto == NULL || salida->m_salida != SALIDA_FILE || salida->vplan_file == NULL) return;
    vplf_graba_cadena(texto, salida->vplan_file->m_file);
}

BOOL vplan_busca_campos(const char *ruta, int16_t num_conocidos, const char *const *conocidos,
                           int16_t *num_nuevos, char ***nuevos)
{
    return vplf_busca_textos_variables(ruta, num_conocidos, conocidos, num_nuevos, nuevos);
}

/* ---------------------------------------------------------------- extents points */

// CIERTO when the point lies strictly inside a convex counter-clockwise
// outline: such a point changes nothing, and this test is far cheaper than
// the outline's own.
static BOOL dentro_estricto(const envolvente_t *pol, int32_t x, int32_t y)
{
    const int32_t n = pol->numVertices;
    if (n < 3 || pol->vertice == NULL) return FALSO;
    // The box is tried first: four comparisons settle the points on or beyond it without going
    // round the outline.
    if (x <= pol->xmin || x >= pol->xmax || y <= pol->ymin || y >= pol->ymax) return FALSO;
    for (int32_t k = 0; k < n; k++) {
        // Starts with the closing edge, from the last vertex to the first, so that the outline is
        // tested all the way round.
        const vertice_envolvente_t &a = pol->vertice[k == 0 ? n - 1 : k - 1], &b = pol->vertice[k];
        // Positive when the point lies to the left of the edge from a to b. For the edge
        // (0,0)-(10,0) and the point (5,5) it is 10*5 - 0*5 = 50. The products are made in 64 bits
        // because they soon exceed 32.
        int64_t cruz = (int64_t(b.x) - a.x) * (int64_t(y) - a.y) - (int64_t(b.y) - a.y) * (int64_t(x) - a.x);
        // Zero means on the line of the edge, which does not count as inside. In a clockwise
        // outline inner points fail here too and simply take the longer way.
        if (cruz <= 0) return FALSO;
    }
    return CIERTO;
}

// The common end of the vplan_limites_ functions below: transforms the point, turns it into units
// of 0.0001 m and adds it to the box (modo other than 0) or to the outline (modo 0). FALSO means
// that the point was not added and the envelope is unchanged.
BOOL vplan_limites_anyade_punto(double x, double y, envolvente_t *pol, int16_t modo, double xc, double yc,
                                double coseno, double seno, double divEscala)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL) return FALSO;
    mt_gira_traslada_escala(&x, &y, xc, yc, coseno, seno, divEscala);
    double nueva_x = x * 1e4, nueva_y = y * 1e4;
    // Tested while still a double, because converting a value outside the range of int32_t is
    // undefined. The 0.5 is included since the rounding below adds it.
    BOOL cabe_x = nueva_x + 0.5 < (double)INT32_MAX && nueva_x > (double)INT32_MIN;
    BOOL cabe_y = nueva_y + 0.5 < (double)INT32_MAX && nueva_y > (double)INT32_MIN;
    ASERTO_TEXTO(cabe_x, "nueva_x < (double)LONG_MAX && nueva_x > (double)LONG_MIN");
    ASERTO_TEXTO(cabe_y, "nueva_y < (double)LONG_MAX && nueva_y > (double)LONG_MIN");
    if (!cabe_x || !cabe_y) return FALSO;   // NaN fails both tests too
    // Halves round up on both sides of 0 (a truncation would move every
    // negative point one unit towards 0).
    int32_t ix = static_cast<int32_t>(std::floor(nueva_x + 0.5)), iy = static_cast<int32_t>(std::floor(nueva_y + 0.5));
    // The test for inner points belongs to the outline only; widening a box is cheap enough
    // without it.
    if (modo != 0) mt_envolvente_amplia_limites(ix, iy, pol);
    else if (!dentro_estricto(pol, ix, iy)) mt_envolvente_anyade_punto(pol, ix, iy);
    return CIERTO;
}

BOOL vplan_limites_anyade_punto_directo(double x, double y, envolvente_t *pol, int16_t modo)
{
    return vplan_limites_anyade_punto(x, y, pol, modo, 0., 0., 1., 0., 1.);
}

// The two ends are enough, since a segment lies within any box or convex outline that holds both.
void vplan_limites_linea(double x1, double y1, double x2, double y2, envolvente_t *pol, int16_t modo,
                         double xc, double yc, double coseno, double seno, double divEscala)
{
    vplan_limites_anyade_punto(x1, y1, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(x2, y2, pol, modo, xc, yc, coseno, seno, divEscala);
}

// Adds the corners of the square around the circle, and the square turns with the drawing. With
// radius 1 and a rotation of 45 degrees the box therefore reaches about 1.414 from the centre,
// more than the circle itself.
void vplan_limites_circulo(double x, double y, double r, envolvente_t *pol, int16_t modo, double xc,
                           double yc, double coseno, double seno, double divEscala)
{
    vplan_limites_anyade_punto(x - r, y - r, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(x + r, y - r, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(x + r, y + r, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(x - r, y + r, pol, modo, xc, yc, coseno, seno, divEscala);
}

void vplan_limites_arco(double xc0, double yc0, double x1, double y1, double x2, double y2,
                        envolvente_t *pol, int16_t modo, double xc, double yc, double coseno,
                        double seno, double divEscala)
{
    double r = std::hypot(x1 - xc0, y1 - yc0);
    double a1 = mt_angulo(xc0, yc0, x1, y1), a2 = mt_angulo(xc0, yc0, x2, y2);
    // The arc runs counter-clockwise from the first point to the second. From 270 to 90 degrees
    // the sweep is 90 + 360 - 270 = 180. Equal angles give a whole turn and not an arc of length
    // 0.
    double s = a2 > a1 ? a2 - a1 : a2 + 2. * M_PI - a1, a = a1;
    double xmin = x1, xmax = x1, ymin = y1, ymax = y1;
    // Nine equal steps along the arc, ending at the second angle. With the start point that makes
    // ten samples, and the box is theirs: a sweep of 180 degrees is sampled every 20.
    for (int k = 1; k <= 9; k++) {
        a += s / 9.;
        if (a >= 2. * M_PI) a -= 2. * M_PI;
        double px = xc0 + r * std::cos(a), py = yc0 + r * std::sin(a);
        xmin = std::fmin(xmin, px); xmax = std::fmax(xmax, px);
        ymin = std::fmin(ymin, py); ymax = std::fmax(ymax, py);
    }
    // The box was taken in the arc's own axes, so its four corners are transformed, not just two:
    // once rotated, two opposite corners would not bound it.
    vplan_limites_anyade_punto(xmin, ymin, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(xmax, ymin, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(xmax, ymax, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(xmin, ymax, pol, modo, xc, yc, coseno, seno, divEscala);
}

// xs and ys must hold four values each. For a triangle the caller has to fill in the fourth corner
// as well.
void vplan_limites_solido(const double *xs, const double *ys, envolvente_t *pol, int16_t modo, double xc,
                          double yc, double coseno, double seno, double divEscala)
{
    for (int i = 0; i < 4; i++) vplan_limites_anyade_punto(xs[i], ys[i], pol, modo, xc, yc, coseno, seno, divEscala);
}

void vplan_limites_texto(double x, double y, BYTE justificacion, double alto, double tc, double ts,
                         double longitud, envolvente_t *pol, int16_t modo, double xc, double yc,
                         double coseno, double seno, double divEscala)
{
    double cx, cy, px, py, rx, ry;
    vplan_caja_texto(x, y, justificacion, alto, tc, ts, longitud, &cx, &cy, &px, &py, &rx, &ry);
    // The box comes as a centre and two half sides, (px, py) and (rx, ry). Adding and subtracting
    // them gives the four corners in order round the box, already turned with the text.
    vplan_limites_anyade_punto(cx - px - rx, cy - py - ry, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(cx + px - rx, cy + py - ry, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(cx + px + rx, cy + py + ry, pol, modo, xc, yc, coseno, seno, divEscala);
    vplan_limites_anyade_punto(cx - px + rx, cy - py + ry, pol, modo, xc, yc, coseno, seno, divEscala);
}

// Releases the array that suma_total allocates and enlarges, but not the record. NULL is accepted
// without a report, and since pointer and count are cleared together, a second call has nothing to
// free.
void vplan_libera_totales(totales_t *totales)
{
    if (totales == NULL) return;
    ASERTO_TEXTO(totales->numTotales == 0 || totales->totales != NULL, "totales->total != NULL");
    ASERTO_TEXTO(totales->numTotales > 0 || totales->totales == NULL, "totales->total == NULL");
    if (totales->totales != NULL) mem_free(totales->totales);
    totales->totales = NULL;
    totales->numTotales = 0;
}
