// opdvigas.cpp - the beam drawing options (opdvigas.h).
#include "opdvigas.h"

#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>
#include <string>

#include "array.h"
#include "veassert.h"
#include "velkb2c.h"
#include "velkconf.h"
#include "velkftxt.h"
#include "velkio.h"
#include "velkstr.h"

// Loads and saves the beam drawing options, which live in two places: raw bytes of an archive
// record and a text file of switches read by position. opd_lee fills the byte fields through the
// k_archivo table, then has opd_lee_lineas parse the text, or takes one of two columns of defaults
// when there is no text file. opd_graba writes both places through the same table and in the same
// line order. The version on the first text line tells the parser which later lines to expect, so
// reader and writer must change together.
#define MODULO_FUENTE "opdvigas.cpp (PORTICO)"

// The archive bytes, in the order they are written.
static const struct {
    uint16_t offset;
    // Byte offset of the field within the options. campo() treats it as an int16_t, so only
    // int16_t fields may be listed here.
    size_t campo;
} k_archivo[] = {
    {75, offsetof(opciones_dibujo_vigas, op_archivo_75)}, {78, offsetof(opciones_dibujo_vigas, op_archivo_78)},
    {80, offsetof(opciones_dibujo_vigas, op_archivo_80)}, {81, offsetof(opciones_dibujo_vigas, op_archivo_81)},
    {83, offsetof(opciones_dibujo_vigas, op_archivo_83)}, {84, offsetof(opciones_dibujo_vigas, op_archivo_84)},
    {85, offsetof(opciones_dibujo_vigas, op_archivo_85)}, {86, offsetof(opciones_dibujo_vigas, op_archivo_86)},
    {87, offsetof(opciones_dibujo_vigas, op_archivo_87)},
};

static int16_t *campo(opciones_dibujo_vigas *o, size_t off) { return (int16_t *)((char *)o + off); }

// Clears the whole record first, so a field not named below ends as 0, op_archivo_84 for example.
// The byte fields are reset too, unlike in the two opd_defecto_ functions, which set the switches
// alone.
void opd_valores_defecto(opciones_dibujo_vigas *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    *o = opciones_dibujo_vigas{};
    o->op_archivo_81 = 10;
    o->op_archivo_75 = 1;
    o->op_archivo_83 = 1;
    o->op_archivo_78 = 1;
    o->op_archivo_87 = 1;
    o->longitud_armadura_negativa_pasante = CIERTO;
    o->flecha_cotas_patillas_y_anclaje_montaje_y_positivos = CIERTO;
    o->en_armadura_negativa_pasante_acotar_Izq_Der_Ambas = 'I';
    o->rotular_distancia_portaestribos_y_positivos = CIERTO;
    o->dibujar_barras_en_viga = CIERTO;
    o->acotar_intervalo_estribos = CIERTO;
    o->dibujar_estribos_en_viga = CIERTO;
}

// The fourteen switches of a column of defaults.
static void pon_interruptores(opciones_dibujo_vigas *o, const BOOL v[13], char lado)
{
    // v follows the line order of the text file with the side character left out: v[0] to v[3]
    // stand before it, v[4] to v[12] after it. The op_archivo_ fields are not touched, so opd_lee
    // can call this after reading them.
    o->rotular_SUPERIOR_INFERIOR_ESTRIBOS = v[0];
    o->longitud_armadura_negativa_pasante = v[1];
    o->acumulado_estribos_en_detalle_corte = v[2];
    o->flecha_cotas_patillas_y_anclaje_montaje_y_positivos = v[3];
    o->en_armadura_negativa_pasante_acotar_Izq_Der_Ambas = lado;
    o->rotular_escala_en_portico_y_secciones = v[4];
    o->simplificar_acotacion_anclajes = v[5];
    o->rotular_distancia_portaestribos_y_positivos = v[6];
    o->rotular_textos_positivos_debajo_de_barra = v[7];
    o->armadura_tipificada_en_positivos = v[8];
    o->dibujar_barras_en_viga = v[9];
    o->invertir_posicion_de_barras = v[10];
    o->acotar_intervalo_estribos = v[11];
    o->dibujar_estribos_en_viga = v[12];
}

void opd_defecto_norma5(opciones_dibujo_vigas *o)
{
    // Differs from the column in opd_defecto_otras_normas at indexes 0, 3, 4, 6, 7 and 10.
    static const BOOL v[13] = {0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    ASERTO_PUNTERO(o);
    if (o != NULL) pon_interruptores(o, v, 'A');
}

void opd_defecto_otras_normas(opciones_dibujo_vigas *o)
{
    static const BOOL v[13] = {1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0, 1, 1};
    ASERTO_PUNTERO(o);
    if (o != NULL) pon_interruptores(o, v, 'A');
}

// --- the text file -----------------------------------------------------------

namespace {

struct lector_opd_t {
    const array_t *lineas;
    const char *ruta;
    // Zero-based index of the line being read. palabra() does not advance it on an existing line,
    // so whoever takes the word must do so afterwards; until then a report still names the right
    // line.
    uint32_t i;
    BOOL avisado;

    void aviso(const char *que)
    {
        if (avisado) return;   // one report a file
        avisado = CIERTO;
        aviso_interno("%s, l\xA1nea %u: %s; se toma el valor por defecto", FALSO, ruta, (unsigned)i + 1, que);
    }
    // The first word of the next line ("" past the end).
    std::string palabra()
    {
        // A missing line is reported here and gives "". From then on i stays at or beyond the
        // count, which is how interruptor() knows not to report the same line again.
        if (i >= arr_GetNumElementos(lineas)) {
            aviso("falta la l\xA1nea");
            i++;
            return "";
        }
        const char *l = arr_GetCADENA(lineas, i);
        std::string p;
        // Skips leading blanks, then stops at a blank, a tab or ';'. "3;\tVersion" gives "3" and
        // "I\t; en_armadura..." gives "I".
        for (; l != NULL && (*l == ' ' || *l == '\t'); l++) {}
        for (; l != NULL && *l != '\0' && *l != ' ' && *l != '\t' && *l != ';'; l++) p += *l;
        return p;
    }
    void interruptor(BOOL *v, const char *clave)
    {
        // Exactly two spellings are accepted, the key and "no_" plus the key, with case
        // significant. Any other word leaves *v as it was.
        const std::string p = palabra();
        if (p == clave)
            *v = CIERTO;
        else if (p == std::string("no_") + clave)
            *v = FALSO;
        else if (i < arr_GetNumElementos(lineas))
            aviso(clave);
        // The line is used up even when its word was not recognised, so one bad word costs one
        // switch and the following ones stay aligned.
        i++;
    }
};

}  // namespace

// Nothing is searched by name: each read below must stand in the order of the file's lines. A
// switch whose word is not recognised keeps the value o had on entry.
void opd_lee_lineas(opciones_dibujo_vigas *o, const array_t *lineas, const char *ruta)
{
    ASERTO(o != NULL && lineas != NULL);
    if (o == NULL || lineas == NULL) return;
    lector_opd_t l = {lineas, ruta != NULL ? ruta : OPD_FICHERO, 0, FALSO};
    const std::string v = l.palabra();
    // An empty first word counts as -1, which is reported and then taken as 0. A word without
    // digits gives 0 from strtol and passes as version 0 with no report.
    long version = v.empty() ? -1 : strtol(v.c_str(), NULL, 10);
    if (version < 0) {
        l.aviso("versi\xA2n");
        version = 0;
    }
    l.i++;
    l.interruptor(&o->rotular_SUPERIOR_INFERIOR_ESTRIBOS, "rotular_SUPERIOR_INFERIOR_ESTRIBOS");
    l.interruptor(&o->longitud_armadura_negativa_pasante, "longitud_armadura_negativa_pasante");
    l.interruptor(&o->acumulado_estribos_en_detalle_corte, "acumulado_estribos_en_detalle_corte");
    l.interruptor(&o->flecha_cotas_patillas_y_anclaje_montaje_y_positivos,
                  "flecha_cotas_patillas_y_anclaje_montaje_y_positivos");
    const std::string lado = l.palabra();
    if (lado == "I" || lado == "D" || lado == "A")
        o->en_armadura_negativa_pasante_acotar_Izq_Der_Ambas = lado[0];
    else {
        // Unlike the switches, a bad side character does not keep the entry value: it becomes 'I',
        // as in opd_valores_defecto.
        l.aviso("en_armadura_negativa_pasante_acotar_Izq_Der_Ambas");
        o->en_armadura_negativa_pasante_acotar_Izq_Der_Ambas = 'I';
    }
    l.i++;
    l.interruptor(&o->rotular_escala_en_portico_y_secciones, "rotular_escala_en_portico_y_secciones");
    l.interruptor(&o->simplificar_acotacion_anclajes, "simplificar_acotacion_anclajes");
    l.interruptor(&o->rotular_distancia_portaestribos_y_positivos, "rotular_distancia_portaestribos_y_positivos");
    l.interruptor(&o->rotular_textos_positivos_debajo_de_barra, "rotular_textos_positivos_debajo_de_barra");
    l.interruptor(&o->armadura_tipificada_en_positivos, "armadura_tipificada_en_positivos");
    // Set before the version tests so that an older file gets fixed values for lines it does not
    // hold. A version 1 file replaces the first two and leaves the last two at CIERTO.
    o->dibujar_barras_en_viga = CIERTO;
    o->invertir_posicion_de_barras = FALSO;
    o->acotar_intervalo_estribos = CIERTO;
    o->dibujar_estribos_en_viga = CIERTO;
    if (version >= 1) {
        l.interruptor(&o->dibujar_barras_en_viga, "dibujar_barras_en_viga");
        l.interruptor(&o->invertir_posicion_de_barras, "invertir_posicion_de_barras");
    }
    // The two states are two different words here, not a key with and without "no_", so
    // interruptor() cannot read this line.
    if (version >= 2) {
        const std::string e = l.palabra();
        if (e == "acotar_intervalo_estribos")
            o->acotar_intervalo_estribos = CIERTO;
        else if (e == "acotar_posicion_estribos")
            o->acotar_intervalo_estribos = FALSO;
        else if (l.i < arr_GetNumElementos(lineas))
            l.aviso("acotar_intervalo_estribos");
        l.i++;
    }
    if (version >= 3) l.interruptor(&o->dibujar_estribos_en_viga, "dibujar_estribos_en_viga");
}

void opd_lee(opciones_dibujo_vigas *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    b2c_abre_area(B2C_FICHERO_AREA);
    b2c_selecciona_fichero(OPD_REGISTRO);
    for (const auto &a : k_archivo) {
        // The byte is unsigned, so the fields receive 0 to 255.
        unsigned char b = 0;
        b2c_lee_dato(&b, 2, a.offset, 1, B2C_BYTES);
        *campo(o, a.campo) = b;
    }
    if (o->op_archivo_81 == 0) o->op_archivo_81 = 1;
    b2c_cierra_area();

    FILE *f = lc_fopen_si_existe(OPD_FICHERO, "rb");
    if (f == NULL) {
        // The byte fields read above stay as they are; only the switches take the defaults.
        if (Internacional.norma == 5)
            opd_defecto_norma5(o);
        else
            opd_defecto_otras_normas(o);
        return;
    }
    array_t *lineas = ftxt_lee_lineas_fichero(f, OPD_FICHERO, CIERTO);
    lc_fclose(f);
    opd_lee_lineas(o, lineas, OPD_FICHERO);
    arr_Destruir(lineas);
}

// fmt must hold two %s, the first for the prefix and the second for the key. The result is one of
// the two spellings interruptor() accepts.
static void anyade(array_t *l, const char *fmt, const char *clave, BOOL v)
{
    char linea[128];
    snprintf(linea, sizeof linea, fmt, v ? "" : "no_", clave);
    arr_AnyadirCADENA(l, linea);
}

void opd_graba(const opciones_dibujo_vigas *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    b2c_abre_area(B2C_FICHERO_AREA);
    b2c_selecciona_fichero(OPD_REGISTRO);
    for (const auto &a : k_archivo) {
        // Only the low byte is stored: 300 would be written as 44. The const_cast is there because
        // campo() returns a writable pointer; nothing is written through it.
        unsigned char b = (unsigned char)*campo(const_cast<opciones_dibujo_vigas *>(o), a.campo);
        b2c_graba_dato(&b, 2, a.offset, 1, B2C_BYTES);
    }
    b2c_cierra_area();

    char lado = o->en_armadura_negativa_pasante_acotar_Izq_Der_Ambas;
    ASERTO(lado == 'I' || lado == 'D' || lado == 'A');
    // Works on the local copy, so o keeps its value while the file gets a character opd_lee_lineas
    // accepts.
    if (lado != 'I' && lado != 'D' && lado != 'A') lado = 'I';
    array_t *l = arr_Crear(0, elem_CADENA, 0);
    char linea[128];
    // The lines below are the complete version 3 layout. A new line belongs at the end, with a
    // higher OPD_VERSION and a matching version test in opd_lee_lineas.
    snprintf(linea, sizeof linea, "%d;\tVersion", OPD_VERSION);
    arr_AnyadirCADENA(l, linea);
    anyade(l, "%s%s", "rotular_SUPERIOR_INFERIOR_ESTRIBOS", o->rotular_SUPERIOR_INFERIOR_ESTRIBOS);
    anyade(l, "%s%s", "longitud_armadura_negativa_pasante", o->longitud_armadura_negativa_pasante);
    anyade(l, "%s%s", "acumulado_estribos_en_detalle_corte", o->acumulado_estribos_en_detalle_corte);
    anyade(l, "%s%s", "flecha_cotas_patillas_y_anclaje_montaje_y_positivos",
           o->flecha_cotas_patillas_y_anclaje_montaje_y_positivos);
    snprintf(linea, sizeof linea, "%c\t; en_armadura_negativa_pasante_acotar_Izq_Der_Ambas", lado);
    arr_AnyadirCADENA(l, linea);
    anyade(l, "%s%s", "rotular_escala_en_portico_y_secciones", o->rotular_escala_en_portico_y_secciones);
    anyade(l, "%s%s", "simplificar_acotacion_anclajes", o->simplificar_acotacion_anclajes);
    anyade(l, "%s%s", "rotular_distancia_portaestribos_y_positivos", o->rotular_distancia_portaestribos_y_positivos);
    anyade(l, "%s%s", "rotular_textos_positivos_debajo_de_barra", o->rotular_textos_positivos_debajo_de_barra);
    anyade(l, "%s%s", "armadura_tipificada_en_positivos", o->armadura_tipificada_en_positivos);
    anyade(l, "%s%s", "dibujar_barras_en_viga", o->dibujar_barras_en_viga);
    anyade(l, "%s%s", "invertir_posicion_de_barras", o->invertir_posicion_de_barras);
    arr_AnyadirCADENA(l, o->acotar_intervalo_estribos ? "acotar_intervalo_estribos" : "acotar_posicion_estribos");
    anyade(l, "%s%s", "dibujar_estribos_en_viga", o->dibujar_estribos_en_viga);
    ftxt_graba_lineas(l, OPD_FICHERO);   // a temporary file renamed over the old one
    arr_Destruir(l);
}
