// opccalc.cpp - calculation options of columns of each design code.
#define MODULO_FUENTE "opccalc (ENTPIL2)"

#include "opccalc.h"

#include <climits>
#include <cstdarg>
#include <cstring>
#include <initializer_list>

#include "anclaje.h"
#include "datmater.h"
#include "dlginfo.h"
#include "pret_ant.h"
#include "tabarmlo.h"
#include "defmath.h"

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
    // When writing this holds the current version, so every row up to it goes out; when reading it
    // is replaced by the number on the file's first row.
    uint16_t version;
    BOOL parar;   // a newer file: nothing more is read
};

// Writes printf text with every "\n" as CR LF.
void escribe(FILE *f, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// The text is cut at TAM_BUFFER - 1 characters. The line ends are made here, so the file must be
// open in binary mode ("wb"), or a platform that translates line ends would add a second CR.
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

// Gates every row by the version that introduced it. With a version 5 file a row of version 6 is
// not read, nothing is taken from the file and the field keeps the default it had.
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
        // "%lf" writes six decimals, so finer digits of a value do not survive a write and a read
        // in text form.
        escribe(p.f, "%lf\t%s\n", *v, comentario);
    } else {
        *v = txt_lee_double(p.f);
        // Drops the rest of the line, comment included. Rows are known by their position alone:
        // the comment text is not checked, and a call out of order would read another field's
        // number.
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
        // Skipped once, after both numbers, because they share a line; two calls of real() would
        // each use up a line of their own.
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
    // The field has 32 bits but its row only 16, so the value travels through a copy; 0 to 65535
    // survive a write and a read.
    uint16_t u = (uint16_t)*v;
    entero(p, desde, &u, comentario);
    // Copied back only when a row was really read, so an older file leaves the field untouched.
    if (!p.grabar && presente(p, desde))
        *v = u;
}

void palabra(paso_t &p, uint16_t desde, BOOL *v, const char *cierto, const char *falso)
{
    if (!presente(p, desde))
        return;
    // In text form the word itself is the value and there is no comment. Both words belong to the
    // file format: changing one makes files already written unreadable at that row.
    if (p.binario)
        bin_bool(v, p.f, p.grabar);
    else
        txt_palabra_bool(p.f, v, cierto, falso, p.grabar);
}

// The version line; a newer file stops the reading with the defaults kept.
void version(paso_t &p, uint16_t actual, const char *comentario, const char *fichero)
{
    // Set before the row is handled: it is the number that gets written, and parar must be FALSO
    // for the row to pass presente().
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
    // The record belongs to the caller, who gives it back with opccalc_libera_opcpil. These values
    // also serve for the rows that an older file lacks, so a change here alters how such files are
    // read.
    opcPil_t *o = (opcPil_t *)mem_calloc(1, sizeof(opcPil_t));
    // Code 5 departs from the others in the stirrups within the floor, the cover, the three
    // hatchings and the transition ratio; the rest is common.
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

// One sequence serves reading and writing, so the order of the calls is the file layout. A new row
// needs a new version number as its second argument and a higher Version_actual_Pilares. A version
// 3 file brings the rows marked 0 to 3, wherever they stand, and leaves those marked 4 to 7 at the
// values the record came with.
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
    // Added in version 2 but placed among the version 0 rows: the mark and not the position tells
    // whether a file has it.
    real(p, 2, &o->longitud_unir_con_conexion, ";longitud para unir tramos con conexion");
    real(p, 0, &o->recubrimiento_geometrico_estribos, ";recubrimiento geometrico estribos");
    entero32(p, 1, &o->continuidad_area, "; continuidad area");
    entero32(p, 1, &o->continuidad_diametro_esquinas, "; continuidad diametro barras esquinas");
    entero32(p, 1, &o->continuidad_numero_caras, "; continuidad numero barras caras");
    entero32(p, 1, &o->continuidad_diametro_caras, "; continuidad diametro barras caras");
    real(p, 1, &o->porcentaje_armado_no_simetrico, "; Porcentaje de diferencia para armadura no simetrica");
    // Limited to 0 to 300 on reading, in text and binary alike; a value of 450 becomes 300.
    // Writing puts out what the record holds.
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
    // The code is padded to two digits, so code 5 gives OPCPIL.N05. The string is the caller's, to
    // be freed with cad_libera.
    return cad_formato("/usr/VELK/CONFIG/OPCPIL.N%02d", norma);
}

opcPil_t *opccalc_lee_opcpil(int norma)
{
    ASERTO((int)norma > 0);
    opcPil_t *o = opccalc_opcpil_defecto(norma);
    char *ruta = opccalc_nombre_opcpil(norma);
    FILE *f = lc_fopen_si_existe(ruta, "r");
    if (f != NULL) {
        // Read into a second record that starts from the defaults, so rows absent from the file,
        // or a whole file of a newer version, leave the code's values. The copy below is of the
        // plain record, which holds as long as opcPil_t owns no memory of its own.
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
    // The directories come first, since the temporary file is opened for this same path.
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    opccalc_serializa_opcpil(opcPil, f, CIERTO, FALSO);
    // The options go to a temporary file that takes the place of the old one only once everything
    // has been written.
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    cad_libera(ruta);
}

// ---------------------------------------------------------------------------
// Beam options
// ---------------------------------------------------------------------------

namespace {

// Code of the option file being read (the legacy file's Italian lengths
// are handed over only for code 4).
int s_norma_lectura = 0;

BOOL codigo_A(int norma)
{
    // These codes share the beam defaults for numbering, torsion, support anchorage and mounting
    // bars for bar spacing; code 5 adds its own on top through n5.
    return norma == 3 || norma == 5 || norma == 6 || norma == 7;
}

void tres_reales(paso_t &p, uint16_t desde, double *v, const char *comentario)
{
    if (!presente(p, desde))
        return;
    if (p.binario) {
        // v must point to three doubles in a row; all three share one text line.
        for (int i = 0; i < 3; i++) bin_double(&v[i], p.f, p.grabar);
    } else if (p.grabar) {
        escribe(p.f, "%lf, %lf, %lf\t%s\n", v[0], v[1], v[2], comentario);
    } else {
        for (int i = 0; i < 3; i++) v[i] = txt_lee_double(p.f);
        txt_salta_linea(p.f);
    }
}

void dos_enteros(paso_t &p, uint16_t desde, uint16_t *a, uint16_t *b, const char *comentario)
{
    if (!presente(p, desde))
        return;
    if (p.binario) {
        bin_ushort(a, p.f, p.grabar);
        bin_ushort(b, p.f, p.grabar);
    } else if (p.grabar) {
        escribe(p.f, "%hu, %hu\t%s\n", *a, *b, comentario);
    } else {
        *a = txt_lee_ushort(p.f);
        *b = txt_lee_ushort(p.f);
        txt_salta_linea(p.f);
    }
}

void entero_real(paso_t &p, uint16_t desde, uint16_t *a, double *b, const char *comentario)
{
    if (!presente(p, desde))
        return;
    if (p.binario) {
        bin_ushort(a, p.f, p.grabar);
        bin_double(b, p.f, p.grabar);
    } else if (p.grabar) {
        escribe(p.f, "%hu, %lf\t%s\n", *a, *b, comentario);
    } else {
        *a = txt_lee_ushort(p.f);
        *b = txt_lee_double(p.f);
        txt_salta_linea(p.f);
    }
}

void linea(paso_t &p, uint16_t desde, char **cadena)
{
    if (!presente(p, desde))
        return;
    // A NULL string is written as an empty line, so that the rows after it keep their places; the
    // record is changed by this and owns the new string from then on.
    if (p.grabar && *cadena == NULL)
        *cadena = cad_duplica("");
    // The string held before is freed after the read, and only if fich_cadena returned another
    // pointer; this releases the default without freeing a string still in use.
    char *previa = p.grabar ? NULL : *cadena;
    fich_cadena(cadena, p.f, p.grabar, p.binario);
    if (previa != NULL && previa != *cadena)
        cad_libera(previa);
}

void libera_familias(pretensadas_t *pr)
{
    // Rule of the block: the count is zero exactly when the pointer is NULL. The function leaves
    // it in that state, so the block can be filled or released again.
    ASERTO((pr->num_familias == 0) == (pr->familia == NULL));
    for (uint16_t i = 0; pr->familia != NULL && i < pr->num_familias; i++) {
        familia_pretensada_t *f = &pr->familia[i];
        // Types and names are tested for NULL because a family comes zeroed from mem_calloc and
        // may not have been filled yet. The inner blocks go before the array that points to them.
        for (uint16_t j = 0; f->tipo != NULL && j < f->num_tipos; j++)
            if (f->tipo[j].nombre) cad_libera(f->tipo[j].nombre);
        if (f->tipo) mem_free(f->tipo);
        if (f->nombre) cad_libera(f->nombre);
    }
    if (pr->familia) mem_free(pr->familia);
    pr->familia = NULL;
    pr->num_familias = 0;
}

void pretensadas(paso_t &p, pretensadas_t *pr)
{
    if (!presente(p, 10))
        return;   // older files: the caller takes the old archive's block
    // The text form has a title line that the binary form lacks; reading must step over it or the
    // strengths would be looked for there.
    if (!p.binario) {
        if (p.grabar) escribe(p.f, "; Vigas Pretensadas\n");
        else txt_salta_linea(p.f);
    }
    // tres_reales goes on from tension_rotura as an array of three, so the two doubles that follow
    // it in pretensadas_t are handled as well and their order there must match this row.
    tres_reales(p, 10, &pr->tension_rotura,
                "; tension rotura acero, lim. elastico acero (kp/cm2), coef. seguridad");
    if (p.binario) {
        bin_ushort(&pr->indAceroEstr, p.f, p.grabar);
        bin_ushort(&pr->indDiamMinEstr, p.f, p.grabar);
        bin_double(&pr->sep_max_estribos, p.f, p.grabar);
    } else if (p.grabar) {
        escribe(p.f, "%hu, %hu, %lf\t%s\n", pr->indAceroEstr, pr->indDiamMinEstr,
                pr->sep_max_estribos,
                "; ind. acero estr., ind. diam. min. estr., sep. max. estribos (metros)");
    } else {
        pr->indAceroEstr = txt_lee_ushort(p.f);
        pr->indDiamMinEstr = txt_lee_ushort(p.f);
        pr->sep_max_estribos = txt_lee_double(p.f);
        txt_salta_linea(p.f);
    }
    // Taken before libera_familias sets the count to 0. When writing, n is the number put out;
    // when reading, the file's row overwrites it.
    uint16_t n = pr->num_familias;
    if (!p.grabar) libera_familias(pr);
    entero(p, 10, &n, "; num. familias");
    // The count is set together with the array, so a file with no families keeps the zero count
    // and NULL pointer that libera_familias left.
    if (!p.grabar && n > 0) {
        // Zeroed memory matters: linea() takes the old name for a string to free, and num_tipos
        // must start at 0 until its own row is read.
        pr->familia = (familia_pretensada_t *)mem_calloc(n, sizeof(familia_pretensada_t));
        pr->num_familias = n;
    }
    for (uint16_t i = 0; i < pr->num_familias; i++) {
        familia_pretensada_t *f = &pr->familia[i];
        linea(p, 10, &f->nombre);
        if (p.binario) {
            bin_double(&f->alma, p.f, p.grabar);
            bin_double(&f->canto_tacon, p.f, p.grabar);
            bin_double(&f->descuelgue, p.f, p.grabar);
            bin_double(&f->sep_bovedillas, p.f, p.grabar);
            bin_ushort(&f->indHorm, p.f, p.grabar);
        } else if (p.grabar) {
            escribe(p.f, "%lf, %lf, %lf, %lf, %hu\t%s\n", f->alma, f->canto_tacon, f->descuelgue,
                    f->sep_bovedillas, f->indHorm,
                    "; alma, canto tacon, descuelgue, sep. bovedillas (metros), ind. horm.");
        } else {
            f->alma = txt_lee_double(p.f);
            f->canto_tacon = txt_lee_double(p.f);
            f->descuelgue = txt_lee_double(p.f);
            f->sep_bovedillas = txt_lee_double(p.f);
            f->indHorm = txt_lee_ushort(p.f);
            txt_salta_linea(p.f);
        }
        uint16_t nt = f->num_tipos;
        entero(p, 10, &nt, "; num. tipos");
        // As with the families, count and array are set together; the loop below runs on
        // f->num_tipos, which is the number just read or the one being written.
        if (!p.grabar && nt > 0) {
            f->tipo = (tipo_pretensada_t *)mem_calloc(nt, sizeof(tipo_pretensada_t));
            f->num_tipos = nt;
        }
        for (uint16_t j = 0; j < f->num_tipos; j++) {
            tipo_pretensada_t *t = &f->tipo[j];
            linea(p, 10, &t->nombre);
            if (p.binario) {
                bin_double(&t->area_activa_mm2, p.f, p.grabar);
                bin_double(&t->fck_destesar, p.f, p.grabar);
                bin_ushort(&t->num_min_bovedillas, p.f, p.grabar);
            } else if (p.grabar) {
                escribe(p.f, "%lf, %lf, %hu\t%s\n", t->area_activa_mm2, t->fck_destesar,
                        t->num_min_bovedillas,
                        "; secc. arm. activa (mm2), Fck al destesar (kp/cm2), num. min. bovedillas");
            } else {
                t->area_activa_mm2 = txt_lee_double(p.f);
                t->fck_destesar = txt_lee_double(p.f);
                t->num_min_bovedillas = txt_lee_ushort(p.f);
                txt_salta_linea(p.f);
            }
        }
    }
}

// Prestressed options of the old options archive: when found they replace
// the whole prestressed block (the current families are freed first).
BOOL pretensadas_archivo_antiguo(opcVigas_t *o)
{
    // Read into a separate block, so that a failed read leaves the record's own families in place.
    pretensadas_t leidas;
    memset(&leidas, 0, sizeof(leidas));
    if (!pret_ant_lee(&leidas))
        return FALSO;
    libera_familias(&o->pretensadas);
    // The copy hands the families over to the record, so leidas is not released;
    // opccalc_libera_opcvigas frees them later.
    o->pretensadas = leidas;
    return CIERTO;
}

void celosias_defecto(opcVigas_t *o)
{
    static const viga_celosia_t ANCHOS[5] = {
        {0.25, 2, 3}, {0.3, 2, 4}, {0.35, 2, 5}, {0.4, 2, 6}, {0.45, 2, 7}};
    // The pointer is overwritten without being freed, so this is for a record whose list is still
    // empty, as opccalc_opcvigas_defecto leaves it.
    o->viga_celosia = (viga_celosia_t *)mem_malloc(sizeof(ANCHOS));
    // Copied to the heap because opccalc_libera_opcvigas frees the list; the static table itself
    // must not be handed out. Each row is a width in metres with its least and greatest number,
    // from 2 to 3 at 0.25 up to 2 to 7 at 0.45.
    memcpy(o->viga_celosia, ANCHOS, sizeof(ANCHOS));
    o->num_anchos_vigas_celosia = 5;
}


const char *const CUANMINF = "/usr/VELK/BRALDEN/cuanminf.def";

// The legacy minimum-ratio file: lines of up to 30 characters, one number
// each, read in a fixed order until the first line that is not a number.
struct cuanminf_t {
    FILE *f;
    BOOL fin;
    BOOL lee(double *v)
    {
        // Once set, fin stays set: every later call answers FALSO without reading, so the
        // remaining options keep their earlier values instead of taking numbers from lines further
        // down.
        if (fin)
            return FALSO;
        char linea_[64];
        if (fgets(linea_, sizeof(linea_), f) == NULL) {
            fin = CIERTO;
            return FALSO;
        }
        // Cuts the line at 30 characters; a shorter one already ends earlier at the terminator
        // fgets wrote.
        linea_[30] = '\0';
        char *final = NULL;
        const double x = strtod(linea_, &final);
        // strtod leaves final at the start when it finds no number, so a blank line ends the
        // reading just as a line of words does.
        if (final == linea_) {
            fin = CIERTO;
            return FALSO;
        }
        *v = x;
        return CIERTO;
    }
};

// A value is known only by its place in the file, so each c.lee below takes the next line and none
// may be moved, added or dropped. A file that ends early changes the first options and leaves the
// rest as they came in.
void lee_cuanminf(int norma, opcVigas_t *o, opcPanyos_t *panyos)
{
    FILE *f = lc_fopen(CUANMINF, "r", MODULO_FUENTE, __LINE__);
    cuanminf_t c = {f, FALSO};
    double v;
    // 1. The slab panel options.
    for (int i = 0; i < 5; i++)
        if (c.lee(&v)) panyos->cuantias_minimas_negativos_forjado[i] = v;
    coefs_armados_forjados_t *s = &panyos->coefs_armados_en_forjados_usuales[0];
    if (c.lee(&v)) s->coef_Canto_de_TramoExterior = v;
    if (c.lee(&v)) s->coef_LongitudExtremo_de_TramoExterior = v;
    if (c.lee(&v)) s->coef_LongitudInterior_de_TramoExterior[0] = v;
    // One line serves both remaining positions, so the file gives two numbers for the three
    // entries.
    if (c.lee(&v)) s->coef_LongitudInterior_de_TramoExterior[1] = s->coef_LongitudInterior_de_TramoExterior[2] = v;
    if (c.lee(&v)) s->coef_Longitud_de_TramoInterior[0] = v;
    if (c.lee(&v)) s->coef_Longitud_de_TramoInterior[1] = s->coef_Longitud_de_TramoInterior[2] = v;
    if (c.lee(&v)) {
        // Only the middle coefficient comes from the file; the outer two are fixed, and are set
        // only if that line is there.
        s->coef_LongitudTramoVuelo[0] = 1.0;
        s->coef_LongitudTramoVuelo[1] = v;
        s->coef_LongitudTramoVuelo[2] = 0.;
    }
    if (c.lee(&v)) s->longitud_TramoInterior_SeparacionExtremos = v;
    // 2. Minimum and maximum lengths of the bars, as fractions.
    auto porc = [](double x) { return (uint16_t)redondea_int(x * 100.); };
    // One number fills all three entries, and step 4 refines them if the file goes that far: 0.22,
    // then 0.20 and 0.18 give 22 22 22, then 22 20 20, then 22 20 18. porc rounds because a plain
    // cast would cut 0.29 * 100, just under 29 in a double, to 28.
    if (c.lee(&v)) o->porc_long_min_negativos[0] = o->porc_long_min_negativos[1] = o->porc_long_min_negativos[2] = porc(v);
    if (c.lee(&v)) o->porc_long_min_positivos[0] = o->porc_long_min_positivos[1] = porc(v);
    if (c.lee(&v)) o->porc_long_max_negativos = porc(v);
    // 3. Redistribution of the top moments.
    coefs_redistribucion_t *r = &o->coefs_redistribucion_de_negativos;
    if (c.lee(&v)) {
        // The range is checked but not enforced: the value is stored either way.
        ASERTO(v >= 0. && v < 1.);
        r->coef_RedistribucionNegativosVigas = v;
    }
    if (c.lee(&v)) {
        ASERTO(v >= 0. && v < 1.);
        r->coef_RedistribucionNegativosForjado = v;
    }
    // 4. Further length fractions.
    if (c.lee(&v)) o->porc_long_min_negativos[1] = o->porc_long_min_negativos[2] = porc(v);
    if (c.lee(&v)) o->porc_long_min_negativos[2] = porc(v);
    if (c.lee(&v)) o->porc_long_min_positivos[1] = porc(v);
    // 5. Force coefficients, criteria and the Italian anchorages.
    coefs_armado_de_jacenas_t *j = &o->coefs_armado_de_jacenas;
    if (c.lee(&v)) j->coef_ParaMultiplicarEsfuerzos_de_Negativos = v;
    if (c.lee(&v)) j->coef_ParaMultiplicarEsfuerzos_de_Positivos = v;
    // The number is cut to an integer first, so 0.5 counts as no and 1.0 as yes.
    if (c.lee(&v)) o->multiplica_duplicando = (int)v != 0;
    if (c.lee(&v)) o->crit_montaje_separacion = (uint16_t)(int)v;
    if (c.lee(&v)) o->coef_canto_pilar_cuantias = v;
    if (c.lee(&v)) o->longitudBarraTorsion = v;
    if (c.lee(&v)) o->anclar_en_apoyo = (int)v != 0;
    if (c.lee(&v)) o->long_anclaje_reduccion_italia = v;
    if (c.lee(&v)) {
        o->long_anclaje_recta_italia = v;
        // Handed on only when this second length was read; the reduction comes from the line
        // before it, so both are from the file.
        anclaje_italia_asigna(norma, o->long_anclaje_reduccion_italia, o->long_anclaje_recta_italia);
    }
    // 6. Torsion coefficients, three ignored values; 7. the torsion threshold.
    double *torsion[6] = {&o->torsion_largas, &o->torsion_cortas, &o->torsion_losas,
                          &o->torsion_retis, &o->torsion_viguetas, &o->torsion_inclinadas};
    int leidos = 0;
    for (int i = 0; i < 9; i++) {
        if (!c.lee(&v))
            break;
        if (i < 6) *torsion[i] = v;
        leidos++;
    }
    // A file that stops after 2 to 8 torsion values follows a shorter list: two of the
    // coefficients are taken from related ones, even if a number was read into them. With a single
    // value, or none, nothing is derived.
    if (leidos >= 2 && leidos < 9) {
        o->torsion_retis = o->torsion_losas;
        o->torsion_viguetas = o->torsion_largas;
    }
    // The threshold is the line after the nine, so it is looked for only when all of them were
    // read.
    if (leidos == 9 && c.lee(&v))
        o->consideracion_torsion = v;
    lc_fclose(f);
}

}   // namespace

// Sets the six stiffness factors and the length that separates short bars from long ones;
// consideracion_torsion is not touched and keeps its value.
void opccalc_torsion_defecto(int norma, opcVigas_t *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL)
        return;
    const BOOL A = codigo_A(norma);
    o->torsion_largas = 0.001;
    o->torsion_cortas = A ? 0.001 : 0.2;
    o->torsion_losas = A ? 0.001 : 0.2;
    o->torsion_retis = A ? 0.16 : 0.2;
    o->torsion_viguetas = 0.001;
    o->torsion_inclinadas = 0.001;
    o->longitudBarraTorsion = 0.2;
}

opcVigas_t *opccalc_opcvigas_defecto(int norma)
{
    // Zeroed, so the lattice list and the prestressed families start empty. The list is left that
    // way on purpose: the serialiser takes the file's widths only into an empty list, and
    // celosias_defecto fills it when there is no file.
    opcVigas_t *o = (opcVigas_t *)mem_calloc(1, sizeof(opcVigas_t));
    const BOOL n5 = norma == 5, A = codigo_A(norma);
    o->long_refuerzo_estribos_despreciar = 0.0;
    o->long_min_refuerzo_estribos = 0.8;
    o->capacidad_traccion_celosia = 2.1;
    o->resistencia_cortante_celosia = 1.28;
    o->celosia_refuerzo_con_estribos = FALSO;
    o->long_macizado_despreciar = 0.0;
    o->long_min_macizado = 0.5;
    o->altura_bovedilla_rebajada = 0.13;
    o->ancho_bovedilla_rebajada = 0.2;
    o->simetria_estribos = FALSO;
    o->estribos_distinto_diametro = n5 ? FALSO : CIERTO;
    o->negativos_simetricos_un_tramo = FALSO;
    o->porcentaje_negativos_simetricos = 0.0;
    for (int i = 0; i < 3; i++) {
        // In centimetres, as the rows of the option file say, while the lengths around them are in
        // metres.
        o->recubrimiento[i] = n5 ? 1.5 : 2.0;
        o->recubrimiento_cimentacion[i] = 4.0;
    }
    o->armadura_montaje = n5 ? FALSO : CIERTO;
    o->crit_montaje_interior = 1;
    o->crit_montaje_extremo = 5;
    o->solape_portaestribos = 0.2;
    o->long_min_portaestribos = 0.8;
    o->pata_positivos_siempre = n5 ? CIERTO : FALSO;
    o->crit_pata_positivos = n5 ? 1 : 0;
    o->pata_maxima_positivos_metros = 0.25;
    o->crit_pata_negativos = n5 ? 1 : 0;
    o->pata_maxima_negativos_metros = 0.25;
    // Owned by the record and released with errvig_libera; a file of version 5 or later replaces
    // it whole.
    o->errores = errvig_crea_defecto();
    o->numerar_primero_horizontales = CIERTO;
    o->horizontales_abajo_arriba = A ? FALSO : CIERTO;
    o->verticales_izq_der = CIERTO;
    o->dibujar_verticales_abajo_arriba = CIERTO;
    o->crit_numeracion_vigas = A ? 1 : 0;
    // The texts are heap copies because linea() and opccalc_libera_opcvigas free them; a literal
    // must not be assigned here.
    o->texto_numeracion_vigas = cad_duplica("V-");
    o->texto_numeracion_3 = cad_duplica("a");
    o->crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
    o->losas_en_horizontal = CIERTO;
    o->losas_abajo_arriba = FALSO;
    o->losas_izq_der = CIERTO;
    o->prefijo_numeracion_losas = cad_duplica(norma == 3 || norma == 6 || norma == 7 ? "" : "L");
    o->separador_numeracion_losas = cad_duplica("");
    o->pretensadas.tension_rotura = 18000.0;
    o->pretensadas.limite_elastico = 15300.0;
    o->pretensadas.coef_seguridad = 1.1;
    // Taken from the global material data at the moment of the call, so the index depends on what
    // DatMater holds then.
    o->pretensadas.indAceroEstr = DatMater.aceroDefecto;
    o->pretensadas.indDiamMinEstr = 0;
    o->pretensadas.sep_max_estribos = 0.18;
    o->macizar_antes_de_celosias = CIERTO;
    // Whole percentages, not fractions: the legacy file holds 0.22 where this is 22.
    o->porc_long_min_negativos[0] = 22;
    o->porc_long_min_negativos[1] = 20;
    o->porc_long_min_negativos[2] = 18;
    o->porc_long_min_positivos[0] = o->porc_long_min_positivos[1] = 60;
    o->porc_long_max_negativos = 49;
    o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos = 1.0;
    o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos = 1.0;
    o->multiplica_duplicando = FALSO;
    o->crit_montaje_separacion = A ? 0 : 1;
    o->coef_canto_pilar_cuantias = A ? 0.33 : 1.0;
    o->anclar_en_apoyo = A ? CIERTO : FALSO;
    o->long_anclaje_recta_italia = 0.7;
    o->long_anclaje_reduccion_italia = 0.7;
    o->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas = 0.15;
    o->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado = 0.25;
    opccalc_torsion_defecto(norma, o);
    o->consideracion_torsion = n5 ? 0.05 : 0.01;
    return o;
}

void opccalc_libera_opcvigas(opcVigas_t *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL)
        return;
    // The same rule as for the families: no widths means a NULL list, and the serialiser and
    // celosias_defecto set both together.
    ASERTO((o->num_anchos_vigas_celosia == 0) == (o->viga_celosia == NULL));
    if (o->viga_celosia) mem_free(o->viga_celosia);
    if (o->errores) errvig_libera(o->errores);
    for (char *s : {o->texto_numeracion_vigas, o->texto_numeracion_3, o->prefijo_numeracion_losas,
                    o->separador_numeracion_losas})
        if (s != NULL) cad_libera(s);
    libera_familias(&o->pretensadas);
    mem_free(o);
}

// Order of the calls is the layout, in both directions. opcPanyos matters only to a reading that
// meets panel rows or the legacy file, and may be NULL. *reescribir is set to CIERTO when the file
// should be written again and is otherwise left alone, so the caller starts it at FALSO.
void opccalc_serializa_opcvigas(opcVigas_t *o, opcPanyos_t *opcPanyos, FILE *fichero,
                                BOOL grabar, BOOL binario, BOOL *reescribir)
{
    ASERTO_PUNTERO(o);
    if (o == NULL)
        return;
    paso_t p = {fichero, grabar, binario, Version_actual_Vigas, FALSO};
    version(p, Version_actual_Vigas, "; version", "version <= Version_actual_Vigas");
    real(p, 0, &o->long_refuerzo_estribos_despreciar, "; longitud de refuerzo de estribos a despreciar (metros)");
    real(p, 0, &o->long_min_refuerzo_estribos, "; longitud minima de refuerzo de estribos (metros)");
    real(p, 0, &o->capacidad_traccion_celosia, "; capacidad mecanica de traccion de una celosia (Toneladas)");
    real(p, 0, &o->resistencia_cortante_celosia, "; resistencia a cortante de una celosia (Toneladas)");
    palabra(p, 0, &o->celosia_refuerzo_con_estribos, "utilizar_celosia_refuerzo_con_estribos",
            "no_utilizar_celosia_refuerzo_con_estribos");
    real(p, 0, &o->long_macizado_despreciar, "; longitud de macizado a despreciar (metros)");
    real(p, 0, &o->long_min_macizado, "; longitud minima de macizado (metros)");
    real(p, 0, &o->altura_bovedilla_rebajada, "; altura de la bovedilla rebajada (metros)");
    real(p, 0, &o->ancho_bovedilla_rebajada, "; ancho de la bovedilla rebajada (metros)");
    // Lattice widths: read only into an empty list.
    uint16_t n = o->num_anchos_vigas_celosia;
    entero(p, 0, &n, "; numero de anchos para colocar celosias");
    viga_celosia_t *destino = o->viga_celosia;
    viga_celosia_t *leidas = NULL;
    // The rows go to a separate array, so a list the record already has is not overwritten while
    // they are read.
    if (!grabar && presente(p, 0) && n > 0) {
        leidas = (viga_celosia_t *)mem_calloc(n, sizeof(viga_celosia_t));
        destino = leidas;
    }
    // The rows are read even if they will be thrown away, since the ones that follow are found by
    // position.
    for (uint16_t i = 0; presente(p, 0) && i < n; i++) {
        viga_celosia_t *v = &destino[i];
        if (binario) {
            bin_double(&v->ancho, fichero, grabar);
            bin_ushort(&v->num_min, fichero, grabar);
            bin_ushort(&v->num_max, fichero, grabar);
        } else if (grabar) {
            escribe(fichero, "%lf, %hu, %hu\t%s\n", v->ancho, v->num_min, v->num_max,
                    "; ancho (metros), numero minimo y numero maximo");
        } else {
            v->ancho = txt_lee_double(fichero);
            v->num_min = txt_lee_ushort(fichero);
            v->num_max = txt_lee_ushort(fichero);
            txt_salta_linea(fichero);
        }
    }
    if (leidas != NULL) {
        // The widths are taken over only by an empty list; otherwise the record's own stay and the
        // array just read is freed.
        if (o->num_anchos_vigas_celosia == 0) {
            o->viga_celosia = leidas;
            o->num_anchos_vigas_celosia = n;
        } else {
            mem_free(leidas);
        }
    }
    palabra(p, 1, &o->simetria_estribos, "simetria_en_armadura_de_estribos", "no_simetria_en_armadura_de_estribos");
    palabra(p, 1, &o->estribos_distinto_diametro, "estribos_de_distinto_diametro_en_una_viga",
            "no_estribos_de_distinto_diametro_en_una_viga");
    palabra(p, 2, &o->negativos_simetricos_un_tramo, "negativos_simetricos_en_vigas_de_un_solo_tramo",
            "no_negativos_simetricos_en_vigas_de_un_solo_tramo");
    real(p, 2, &o->porcentaje_negativos_simetricos, "; porcentaje de diferencia para negativos simetricos");
    tres_reales(p, 2, o->recubrimiento,
                "; recubrimiento geometrico superior, inferior y lateral vigas normales (cent\xa1metros)");
    tres_reales(p, 9, o->recubrimiento_cimentacion,
                "; recubrimiento geometrico superior, inferior y lateral vigas cimentacion (cent\xa1metros)");
    palabra(p, 3, &o->armadura_montaje, "disponer_armadura_de_montaje", "disponer_armadura_portaestribos");
    dos_enteros(p, 3, &o->crit_montaje_interior, &o->crit_montaje_extremo, "; crit. montaje interior y extremo");
    dos_reales(p, 3, &o->solape_portaestribos, &o->long_min_portaestribos,
               "; solape portaestribos con negativos y longitud minima portaestribos (metros)");
    palabra(p, 4, &o->pata_positivos_siempre, "disponer_pata_en_positivos_aunque_no_se_necesite",
            "no_disponer_pata_en_positivos_si_no_se_necesita");
    entero_real(p, 4, &o->crit_pata_positivos, &o->pata_maxima_positivos_metros, "; crit. pata positivos y pata maxima");
    entero_real(p, 4, &o->crit_pata_negativos, &o->pata_maxima_negativos_metros, "; crit. pata negativos y pata maxima");
    if (presente(p, 5)) {
        // A record without an error table writes a count of 0, and the loop below then puts out no
        // pairs.
        uint16_t ne = o->errores != NULL ? errvig_numero_errores(o->errores) : 0;
        entero(p, 5, &ne, "; Numero de posibles errores de vigas");
        if (!grabar) {
            // The old table goes and a zeroed one takes its place, so errors not named in the file
            // do not keep the grade the defaults gave them.
            if (o->errores) errvig_libera(o->errores);
            o->errores = (errvigas_t *)mem_calloc(1, sizeof(errvigas_t));
        }
        for (uint16_t i = 0; i < ne; i++) {
            // Writing goes by position in the table and stores the error index beside its grade,
            // so reading can place each pair whatever its order in the file.
            uint16_t k = grabar ? (uint16_t)errvig_indError_pos(i, o->errores) : 0;
            uint16_t g = grabar ? (uint16_t)errvig_tipoError_pos(i, o->errores) : 0;
            if (binario) {
                bin_ushort(&k, fichero, grabar);
                bin_ushort(&g, fichero, grabar);
            } else if (grabar) {
                escribe(fichero, "%hu, %hu\n", k, g);
            } else {
                k = txt_lee_ushort(fichero);
                g = txt_lee_ushort(fichero);
                txt_salta_linea(fichero);
            }
            if (!grabar) {
                ASERTO(k <= CHAR_MAX);
                ASERTO(g <= ERRVIGA_GRAVE);
                // A pair out of range is reported and left out. Its row has been used up already,
                // so the next pair is read from the right place.
                if (k <= CHAR_MAX && g <= ERRVIGA_GRAVE)
                    errvig_asigna(k, g, o->errores);
            }
        }
    }
    palabra(p, 6, &o->numerar_primero_horizontales, "numerar_primero_porticos_horizontales",
            "numerar_primero_porticos_verticales");
    palabra(p, 6, &o->horizontales_abajo_arriba, "numerar_porticos_horizontales_de_abajo_a_arriba",
            "numerar_porticos_horizontales_de_arriba_a_abajo");
    palabra(p, 6, &o->verticales_izq_der, "numerar_porticos_verticales_de_izq_a_der",
            "numerar_porticos_verticales_de_der_a_izq");
    palabra(p, 6, &o->dibujar_verticales_abajo_arriba, "dibujar_porticos_verticales_de_abajo_a_arriba",
            "dibujar_porticos_verticales_de_arriba_a_abajo");
    entero(p, 7, &o->crit_numeracion_vigas, "; crit. numeracion de vigas");
    if (presente(p, 7)) {
        ASERTO(o->crit_numeracion_vigas <= 3);
        // The text row depends on the criterion read just before: 1 and 2 have the prefix, 3 has
        // the other text, and 0 has no row at all. The criterion must therefore stay ahead of it.
        if (o->crit_numeracion_vigas == 1 || o->crit_numeracion_vigas == 2)
            linea(p, 7, &o->texto_numeracion_vigas);
        else if (o->crit_numeracion_vigas == 3)
            linea(p, 7, &o->texto_numeracion_3);
    }
    entero(p, 8, &o->crit_numeracion_losas, "; crit. numeracion de losas");
    palabra(p, 8, &o->losas_en_horizontal, "numerar_losas_en_horizontal", "numerar_losas_en_vertical");
    palabra(p, 8, &o->losas_abajo_arriba, "numerar_losas_de_abajo_a_arriba", "numerar_losas_de_arriba_a_abajo");
    palabra(p, 8, &o->losas_izq_der, "numerar_losas_de_izq_a_der", "numerar_losas_de_der_a_izq");
    linea(p, 8, &o->prefijo_numeracion_losas);
    // The separator has a row only when the group is included, so this test must see the criterion
    // already read.
    if (o->crit_numeracion_losas == CRITNUML_INCLUIR_GRUPO)
        linea(p, 8, &o->separador_numeracion_losas);
    pretensadas(p, &o->pretensadas);
    // The archive is read before reescribir is tested, so the block is replaced even when the
    // caller passes NULL; only the request to write again is lost.
    if (!grabar && !p.parar && p.version < 10 && pretensadas_archivo_antiguo(o) && reescribir)
        *reescribir = CIERTO;
    palabra(p, 11, &o->macizar_antes_de_celosias, "macizar_vigas_prefabricadas_antes_de_aumentar_celosias",
            "aumentar_celosias_antes_de_macizar_vigas_prefabricadas");
    // The steps below test the version or the file directly and not through presente(), so without
    // this return a newer file could still be read further or have its defaults replaced.
    if (p.parar)
        return;
    if (!grabar && !binario && vdir_existe_fichero(CUANMINF)) {
        // The legacy file replaces what follows: both records take its
        // values and the option files are written again.
        opcPanyos_t *panyos = opcPanyos != NULL ? opcPanyos : opcpanyo_defecto(1);
        lee_cuanminf(s_norma_lectura, o, panyos);
        // A caller without a panel record still needs somewhere to put the panel values, so a
        // default one takes them and is released here.
        if (opcPanyos == NULL) opcpanyo_libera(panyos);
        if (reescribir) *reescribir = CIERTO;
        return;
    }
    if (!grabar && p.version < 12) {
        // Rows 42 to 62 come only from version 12 (or from the legacy
        // minimum-ratio file): reported; the defaults stand and the file is
        // written again in the current form.
        ASERTO_TEXTO(p.version >= 12, "version >= 12");
        if (reescribir) *reescribir = CIERTO;
        return;
    }
    // These two versions hold the panel rows in the middle of the beam file. They must be read
    // even without a panel record, or the percentages below would take their numbers. They are not
    // written here, which is why the file is marked to be written again.
    if (!grabar && (p.version == 12 || p.version == 13)) {
        opcPanyos_t *panyos = opcPanyos != NULL ? opcPanyos : opcpanyo_defecto(1);
        opcpanyo_serializa_cuantias(panyos, fichero, FALSO, binario);
        opcpanyo_serializa_forjados_usuales(&panyos->coefs_armados_en_forjados_usuales[0], fichero,
                                            FALSO, binario);
        if (opcPanyos == NULL) opcpanyo_libera(panyos);
        if (reescribir) *reescribir = CIERTO;
    }
    for (int i = 0; i < 3; i++)
        entero(p, 12, &o->porc_long_min_negativos[i], "; porcentaje longitud minima armado de negativos");
    for (int i = 0; i < 2; i++)
        entero(p, 12, &o->porc_long_min_positivos[i], "; porcentaje longitud minima armado de positivos");
    entero(p, 12, &o->porc_long_max_negativos, "; porcentaje coeficiente longitud maxima de negativos");
    real(p, 12, &o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos,
         "; coeficiente para multiplicar esfuerzos de negativos ");
    real(p, 12, &o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos,
         "; coeficiente para multiplicar esfuerzos de positivos ");
    // The factors may raise a force but not lower it. The check runs on writing as well as on
    // reading, and changes nothing.
    ASERTO(o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Negativos >= 1.);
    ASERTO(o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos >= 1.);
    palabra(p, 12, &o->multiplica_duplicando, "multiplica_esfuerzo_duplicando", "no_multiplica_esfuerzo");
    entero(p, 12, &o->crit_montaje_separacion, "; criterio montaje para separacion de barras");
    real(p, 12, &o->coef_canto_pilar_cuantias, "; coeficiente canto pilar para cuantias");
    palabra(p, 12, &o->anclar_en_apoyo, "anclar_en_apoyo_cuantia_igual_cortante", "no_anclar_en_apoyo");
    real(p, 12, &o->long_anclaje_recta_italia, "; longitud anclaje recta norma italiana");
    real(p, 12, &o->long_anclaje_reduccion_italia, "; longitud anclaje reduccion norma italiana");
    coefs_redistribucion_t *r = &o->coefs_redistribucion_de_negativos;
    real(p, 12, &r->coef_RedistribucionNegativosVigas, "; coeficiente redistribucion negativos vigas");
    real(p, 12, &r->coef_RedistribucionNegativosForjado, "; coeficiente redistribucion negativos forjado");
    ASERTO(r->coef_RedistribucionNegativosVigas >= 0. && r->coef_RedistribucionNegativosVigas < 1.);
    ASERTO(r->coef_RedistribucionNegativosForjado >= 0. && r->coef_RedistribucionNegativosForjado < 1.);
    real(p, 12, &o->torsion_largas,
         "; coeficiente reductor de rigidez a torsion de vigas de mas de longitudBarraTorsion");
    real(p, 12, &o->torsion_cortas, "; coeficiente reductor de rigidez a torsion de barras cortas");
    real(p, 12, &o->torsion_losas, "; coeficiente reductor de rigidez a torsion de vigas a las que llegan losas");
    real(p, 12, &o->torsion_retis, "; coeficiente reductor de rigidez a torsion de vigas a las que llegan retis");
    real(p, 12, &o->torsion_viguetas, "; coeficiente reductor de rigidez a torsion de viguetas");
    real(p, 12, &o->torsion_inclinadas, "; coeficiente reductor de rigidez a torsion de vigas inclinadas");
    // Version 12 has three more numbers at this point. They are read and dropped, because
    // otherwise the first of them would end up in longitudBarraTorsion.
    if (!grabar && p.version == 12) {
        for (int i = 0; i < 3; i++) {
            double ignorado = 0.;
            real(p, 12, &ignorado, "");
        }
    }
    real(p, 12, &o->longitudBarraTorsion, "; longitud barra torsion");
    real(p, 12, &o->consideracion_torsion, "; consideracion armado a torsion en vigas");
}

char *opccalc_nombre_opcvigas(int norma)
{
    // Code 5 gives OPCVIGAS.N05; the caller frees the string with cad_libera.
    return cad_formato("/usr/VELK/CONFIG/OPCVIGAS.N%02d", norma);
}

opcVigas_t *opccalc_lee_opcvigas(int norma, opcPanyos_t **opcPanyos)
{
    ASERTO((int)norma > 0);
    if (vdir_existe_fichero(CUANMINF)) {
        // Converted once into the beam and panel files of codes 1 to 6,
        // then deleted.
        for (int c = 1; c <= 6; c++) {
            opcPanyos_t *panyos = opcpanyo_lee(c);
            char *r = opccalc_nombre_opcvigas(c);
            FILE *f = lc_fopen_si_existe(r, "r");
            opcVigas_t *v = opccalc_opcvigas_defecto(c);
            // The serialiser passes this on to lee_cuanminf, so it must be set before each file is
            // read.
            s_norma_lectura = c;
            if (f != NULL) {
                // No rewrite flag is asked for, as the file is written below in any case. The
                // legacy file still exists here, so the serialiser reads it by itself; only the
                // branch without an option file calls lee_cuanminf directly.
                opccalc_serializa_opcvigas(v, panyos, f, FALSO, FALSO, NULL);
                lc_fclose(f);
            } else {
                // Without a file the record has no widths yet, and the legacy values go in last so
                // that they win over the defaults.
                celosias_defecto(v);
                pretensadas_archivo_antiguo(v);
                lee_cuanminf(c, v, panyos);
            }
            opccalc_graba_opcvigas(c, v);
            opcpanyo_graba(c, panyos);
            opccalc_libera_opcvigas(v);
            opcpanyo_libera(panyos);
            cad_libera(r);
        }
        // Deleted after the loop and not inside it, since each of the six codes reads it again.
        vdir_borra_fichero(CUANMINF);   // a failed deletion ends the program
        if (opcPanyos != NULL) {
            // The caller's panel record was loaded before the conversion, so it is freed and read
            // again. The pointer changes, and copies of the old one held elsewhere are no longer
            // valid.
            if (*opcPanyos != NULL) opcpanyo_libera(*opcPanyos);
            *opcPanyos = opcpanyo_lee(norma);
        }
    }
    // The conversion loop leaves this at 6, so it is set again for the code asked for.
    s_norma_lectura = norma;
    opcVigas_t *o = opccalc_opcvigas_defecto(norma);
    char *ruta = opccalc_nombre_opcvigas(norma);
    FILE *f = lc_fopen_si_existe(ruta, "r");
    BOOL reescribir = FALSO;
    // With no file the defaults get the standard widths. They are saved only if the old archive
    // supplied prestressed data; otherwise they stay in memory and no file is created.
    if (f == NULL) {
        celosias_defecto(o);
        if (pretensadas_archivo_antiguo(o))
            reescribir = CIERTO;
    } else {
        opccalc_serializa_opcvigas(o, opcPanyos != NULL ? *opcPanyos : NULL, f, FALSO, FALSO,
                                   &reescribir);
        lc_fclose(f);
    }
    // Done after the file is closed, because writing replaces it.
    if (reescribir) {
        opccalc_graba_opcvigas(norma, o);
        // Saved with the beams because panel rows found in a version 12 or 13 beam file are not
        // written back there; the panel file is where they live from now on.
        if (opcPanyos != NULL && *opcPanyos != NULL)
            opcpanyo_graba(norma, *opcPanyos);
    }
    cad_libera(ruta);
    return o;
}

void opccalc_graba_opcvigas(int norma, opcVigas_t *opcVigas)
{
    ASERTO_PUNTERO(opcVigas);
    if (opcVigas == NULL)
        return;
    char *ruta = opccalc_nombre_opcvigas(norma);
    vdir_crea_directorios_de_fichero(ruta);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    // Writing puts out no panel rows, so no panel record is passed. The beam record can change
    // slightly: linea() turns a NULL text into an empty string.
    opccalc_serializa_opcvigas(opcVigas, NULL, f, CIERTO, FALSO, NULL);
    fich_cierra_sustituyendo(f, temporal, ruta);
    cad_libera(temporal);
    cad_libera(ruta);
}

// ---------------------------------------------------------------- slab bar length

BOOL opccalc_pide_longitud_losas(int norma)
{
    tablaArm_t tablaArm;
    tabarmlo_inicializa(&tablaArm, norma);
    // The dialog works on a copy, so cancelling leaves the table as it was and nothing is saved.
    double longitud = tablaArm.longitud_maxima;
    BOOL aceptado = di_DlogEditValor(NULL, "#223# (m.):", &longitud, 8.0, 12.0, 0.01, NULL) == 1 ? CIERTO : FALSO;
    if (aceptado) {
        tablaArm.longitud_maxima = longitud;
        tabarmlo_graba_opciones(&tablaArm, norma);
    }
    // Reached on both paths, as the tables were set up before the question was asked.
    tabarmlo_libera_tablas(&tablaArm);
    return aceptado;
}
