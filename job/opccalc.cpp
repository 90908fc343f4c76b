// opccalc.cpp - calculation options of columns of each design code.
#define MODULO_FUENTE "opccalc (ENTPIL2)"

#include "opccalc.h"

#include <cstdarg>
#include <cstring>

#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// ---------------------------------------------------------------------------
// Lines of the option files
// ---------------------------------------------------------------------------

namespace {

// One serialisation pass: the file, its direction and form, and the
// version read (or written) that decides which rows are present.
struct paso_t {
    FILE *f;
    BOOL grabar, binario;
    uint16_t version;
    BOOL parar;   // a newer file: nothing more is read
};

// Writes printf text with every "\n" as CR LF.
void escribe(FILE *f, const char *formato, ...) __attribute__((format(printf, 2, 3)));
void escribe(FILE *f, const char *formato, ...)
{
    char buffer[TAM_BUFFER];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(buffer, sizeof(buffer), formato, ap);
    va_end(ap);
    for (const char *p = buffer; *p; p++) {
        if (*p == '\n')
            lc_fwrite("\r\n", 1, 2, f, MODULO_FUENTE, __LINE__);
        else
            lc_fwrite(p, 1, 1, f, MODULO_FUENTE, __LINE__);
    }
}

bool presente(const paso_t &p, uint16_t desde)
{
    return !p.parar && p.version >= desde;
}

// A line of one real: "%lf\t<comentario>\n" where comentario starts with
// its ";".
void real(paso_t &p, uint16_t desde, double *v, const char *comentario)
{
    if (!presente(p, desde))
        return;
    if (p.binario) {
        bin_double(v, p.f, p.grabar);
    } else if (p.grabar) {
        escribe(p.f, "%lf\t%s\n", *v, comentario);
    } else {
        *v = txt_lee_double(p.f);
        txt_salta_linea(p.f);
    }
}

void dos_reales(paso_t &p, uint16_t desde, double *a, double *b, const char *comentario)
{
    if (!presente(p, desde))
        return;
    if (p.binario) {
        bin_double(a, p.f, p.grabar);
        bin_double(b, p.f, p.grabar);
    } else if (p.grabar) {
        escribe(p.f, "%lf, %lf\t%s\n", *a, *b, comentario);
    } else {
        *a = txt_lee_double(p.f);
        *b = txt_lee_double(p.f);
        txt_salta_linea(p.f);
    }
}

void entero(paso_t &p, uint16_t desde, uint16_t *v, const char *comentario)
{
    if (!presente(p, desde))
        return;
    if (p.binario) {
        bin_ushort(v, p.f, p.grabar);
    } else if (p.grabar) {
        escribe(p.f, "%hu\t%s\n", *v, comentario);
    } else {
        *v = txt_lee_ushort(p.f);
        txt_salta_linea(p.f);
    }
}

void entero32(paso_t &p, uint16_t desde, int32_t *v, const char *comentario)
{
    uint16_t u = (uint16_t)*v;
    entero(p, desde, &u, comentario);
    if (!p.grabar && presente(p, desde))
        *v = u;
}

void palabra(paso_t &p, uint16_t desde, BOOL *v, const char *cierto, const char *falso)
{
    if (!presente(p, desde))
        return;
    if (p.binario)
        bin_bool(v, p.f, p.grabar);
    else
        txt_palabra_bool(p.f, v, cierto, falso, p.grabar);
}

// The version line; a newer file stops the reading with the defaults kept.
void version(paso_t &p, uint16_t actual, const char *comentario, const char *fichero)
{
    p.version = actual;
    p.parar = FALSO;
    entero(p, 0, &p.version, comentario);
    if (!p.grabar && p.version > actual) {
        // Never read on: the rows of a newer layout would land in the
        // wrong fields.  The caller keeps the code's defaults.
        ASERTO_TEXTO(p.version <= actual, fichero);
        p.parar = CIERTO;
    }
}

}   // namespace

// ---------------------------------------------------------------------------
// Column options
// ---------------------------------------------------------------------------

opcPil_t *opccalc_opcpil_defecto(int norma)
{
    opcPil_t *o = (opcPil_t *)mem_calloc(1, sizeof(opcPil_t));
    const BOOL n5 = norma == 5;
    o->coef_empotramiento_ultima_planta = 0.3;
    o->coef_rigidez_axil = 2.0;
    o->coef_rigidez_torsion = 0.16;
    o->con_deformacion_cortante = CIERTO;
    o->estribos_en_forjado = n5 ? FALSO : CIERTO;
    o->refuerzo_estribos_cabeza = FALSO;
    o->longitud_refuerzo_cabeza = 0.5;
    o->separacion_refuerzo_cabeza = 0.1;
    o->refuerzo_estribos_pie = FALSO;
    o->longitud_refuerzo_pie = 0.5;
    o->separacion_refuerzo_pie = 0.1;
    o->dividir_armado_plantas = FALSO;
    o->longitud_maxima_unir = 8.0;
    o->longitud_unir_con_conexion = 4.0;
    o->recubrimiento_geometrico_estribos = n5 ? 1.5 : 2.0;
    o->continuidad_area = 1;
    o->continuidad_diametro_esquinas = 1;
    o->continuidad_numero_caras = 0;
    o->continuidad_diametro_caras = 0;
    o->porcentaje_armado_no_simetrico = 0.;
    o->porcentaje_area_armado2d = 0.9;
    o->dimensionar_desde_primer_perfil = CIERTO;
    o->perfil_necesario_como_calculo = CIERTO;
    o->cortar_esperas_ultimo_tramo = FALSO;
    o->reducir_anclaje_ultima_planta = CIERTO;
    o->reducir_anclaje_resto_plantas = FALSO;
    o->rayado_nace = n5 ? 0 : RAYADO_2_DIR;
    o->rayado_continua = n5 ? 2 : 0;
    o->rayado_muere = n5 ? 1 : 0;
    o->rel_max_delta_h_transicion = n5 ? 0.1 : 0.4;
    o->redondeo_longitud_barras = 0.05;
    return o;
}

void opccalc_libera_opcpil(opcPil_t *opcPil)
{
    ASERTO_PUNTERO(opcPil);
    if (opcPil != NULL)
        mem_free(opcPil);
}

void opccalc_serializa_opcpil(opcPil_t *o, FILE *fichero, BOOL grabar, BOOL binario)
{
    ASERTO_PUNTERO(o);
    if (o == NULL)
        return;
    paso_t p = {fichero, grabar, binario, Version_actual_Pilares, FALSO};
    version(p, Version_actual_Pilares, "; version", "version <= Version_actual_Pilares");
    real(p, 0, &o->coef_empotramiento_ultima_planta, ";coeficiente de empotramiento en la ultima planta");
    real(p, 0, &o->coef_rigidez_axil, ";coeficiente de rigidez axil");
    real(p, 0, &o->coef_rigidez_torsion, ";coeficiente de rigidez torsion");
    palabra(p, 0, &o->con_deformacion_cortante, "con_deformacion_a_cortante", "sin_deformacion_a_cortante");
    palabra(p, 0, &o->estribos_en_forjado, "colocar_estribos_en_forjado", "no_colocar_estribos_en_forjado");
    palabra(p, 0, &o->refuerzo_estribos_cabeza, "colocar_refuerzo_de_estribos_en_cabeza",
            "no_colocar_refuerzo_de_estribos_en_cabeza");
    dos_reales(p, 0, &o->longitud_refuerzo_cabeza, &o->separacion_refuerzo_cabeza,
               ";longitud y separacion refuerzo en cabeza");
    palabra(p, 0, &o->refuerzo_estribos_pie, "colocar_refuerzo_de_estribos_en_pie",
            "no_colocar_refuerzo_de_estribos_en_pie");
    dos_reales(p, 0, &o->longitud_refuerzo_pie, &o->separacion_refuerzo_pie,
               ";longitud y separacion refuerzo en pie");
    palabra(p, 0, &o->dividir_armado_plantas, "dividir_armado_a_nivel_de_plantas",
            "no_dividir_armado_a_nivel_de_plantas");
    real(p, 0, &o->longitud_maxima_unir, ";longitud maxima para unir");
    real(p, 2, &o->longitud_unir_con_conexion, ";longitud para unir tramos con conexion");
    real(p, 0, &o->recubrimiento_geometrico_estribos, ";recubrimiento geometrico estribos");
    entero32(p, 1, &o->continuidad_area, "; continuidad area");
    entero32(p, 1, &o->continuidad_diametro_esquinas, "; continuidad diametro barras esquinas");
    entero32(p, 1, &o->continuidad_numero_caras, "; continuidad numero barras caras");
    entero32(p, 1, &o->continuidad_diametro_caras, "; continuidad diametro barras caras");
    real(p, 1, &o->porcentaje_armado_no_simetrico, "; Porcentaje de diferencia para armadura no simetrica");
    if (!grabar && presente(p, 1)) {
        if (o->porcentaje_armado_no_simetrico < 0.)
            o->porcentaje_armado_no_simetrico = 0.;
        if (o->porcentaje_armado_no_simetrico > 300.)
            o->porcentaje_armado_no_simetrico = 300.;
    }
    real(p, 7, &o->porcentaje_area_armado2d, "; Porcentaje de area debe cumplir armado2d");
    palabra(p, 0, &o->dimensionar_desde_primer_perfil, "dimensionar_desde_el_primer_perfil",
            "dimensionar_desde_el_perfil_actual");
    palabra(p, 0, &o->perfil_necesario_como_calculo,
            "colocar_el_perfil_necesario_como_perfil_de_calculo",
            "no_colocar_el_perfil_necesario_como_perfil_de_calculo");
    palabra(p, 3, &o->cortar_esperas_ultimo_tramo, "cortar_esperas_en_ultimo_tramo",
            "no_cortar_esperas_en_ultimo_tramo");
    palabra(p, 4, &o->reducir_anclaje_ultima_planta, "reducir_longitud_de_anclaje_en_ultima_planta",
            "no_reducir_longitud_de_anclaje_en_ultima_planta");
    palabra(p, 4, &o->reducir_anclaje_resto_plantas, "reducir_longitud_de_anclaje_en_resto_plantas",
            "no_reducir_longitud_de_anclaje_en_resto_plantas");
    entero(p, 5, &o->rayado_nace, "; rayado pilar nace");
    entero(p, 5, &o->rayado_continua, "; rayado pilar continua");
    entero(p, 5, &o->rayado_muere, "; rayado pilar muere");
    real(p, 6, &o->rel_max_delta_h_transicion, "; rel. max. delta h para transicion");
    real(p, 6, &o->redondeo_longitud_barras, "; redondeo longitud barras (metros)");
}

char *opccalc_nombre_opcpil(int norma)
{
    return cad_formato("/usr/VELK/CONFIG/OPCPIL.N%02d", norma);
}

opcPil_t *opccalc_lee_opcpil(int norma)
{
    ASERTO((int)norma > 0);
    opcPil_t *o = opccalc_opcpil_defecto(norma);
    char *ruta = opccalc_nombre_opcpil(norma);
    FILE *f = lc_fopen_si_existe(ruta, "r");
    if (f != NULL) {
        opcPil_t *leido = opccalc_opcpil_defecto(norma);
        opccalc_serializa_opcpil(leido, f, FALSO, FALSO);
        lc_fclose(f);
        *o = *leido;
        opccalc_libera_opcpil(leido);
    }
    cad_libera(ruta);
    return o;
}

void opccalc_graba_opcpil(int norma, opcPil_t *opcPil)
{
    ASERTO_PUNTERO(opcPil);
    if (opcPil == NULL)
        return;
    char *ruta = opccalc_nombre_opcpil(norma);
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    opccalc_serializa_opcpil(opcPil, f, CIERTO, FALSO);
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    cad_libera(ruta);
}
