// confgce.cpp - the floor program's configuration record and confgce.cfg
// (layout and departures in confgce.h).
//
// Writing goes through the text data file writers.  Reading takes the whole
// stream into memory and walks it with a reader of the same rules (numbers
// skip blanks, tabs, commas, line ends and ";" comments; a comment read
// skips the rest of its line; a word stands on a line of its own) that, in
// place of stopping the program, marks the text damaged at the first value
// it cannot take.  The values go to copies of the records, which replace
// the record's only when the whole file read well.
#define MODULO_FUENTE "confgce (UNIDIR)"

#include "confgce.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

#include "datmater.h"
#include "dlginfo.h"
#include "dsv.h"
#include "liglodlg.h"
#include "progvar.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"
#include "vigsec.h"
#include "visarml.h"

// The run's single record: confgce_crea fills it, confgce_libera saves and frees it, and the
// accessors hand out pointers into it, so none of those pointers may be used after confgce_libera.
static opciones_trabex_t *s_opciones_trabex = NULL;

// 1048576 bytes. lee takes blocks of 4096, so exactly 256 full blocks still pass and one byte more
// marks the text damaged.
#define CONFGCE_TAM_MAXIMO (1u << 20)   // a longer file is no configuration file

namespace {

// "Tamaño" in the suite's code page.
#define TAMANYO "Tama\xA4o"
// Besides being the title that graba writes, this is the text salta_hasta looks for to get past a
// reinforcement block of a newer version. Changing it would make that search miss the files
// already saved.
#define TITULO_ALVEOPLACAS "VISTAS ALVEOPLACAS"

/* ---------------------------------------------------------------- the tolerant reader */

class Lector {
public:
    // Only a reference to the text is kept, so the string must outlive the reader; both callers
    // declare it before the Lector in the same function.
    explicit Lector(const std::string &t) : t_(t) {}
    // Once set, this stays set: the value readers then return zero without moving. Callers can
    // therefore read a long run of fields and test once at the end.
    bool mal() const { return mal_; }
    // The line of the first damage, counted from 1, for the warning to the user; 0 while the text
    // is good.
    int linea() const { return linea_mal_; }
    size_t posicion() const { return i_; }

    void comentario() { salta_linea(); }
    // sin_comentarios: the value must come before any comment line (the
    // entries of a counted list, which a comment line would end).
    unsigned long entero(unsigned long maximo, bool sin_comentarios = false)
    {
        // A damaged text gives 0 for whatever is still asked of it, so a value means something
        // only while mal() is false.
        if (mal_) return 0;
        separadores(sin_comentarios);
        size_t j = i_;
        if (j < t_.size() && t_[j] == '+') j++;
        unsigned long v = 0;
        auto r = std::from_chars(t_.data() + j, t_.data() + t_.size(), v);
        // A missing number, a minus sign, a number too long for the type and one above maximo all
        // end here. With maximo 65535, "65535" is taken and "70000" marks the text damaged, with
        // i_ left at the number's first character, or at its plus sign.
        if (r.ec != std::errc() || r.ptr == t_.data() + j || v > maximo) return falla();
        i_ = (size_t)(r.ptr - t_.data());
        return v;
    }
    double real()
    {
        if (mal_) return 0.0;
        separadores();
        double v = 0.0;
        auto r = std::from_chars(t_.data() + i_, t_.data() + t_.size(), v);
        if (r.ec != std::errc() || r.ptr == t_.data() + i_) return (double)falla();
        i_ = (size_t)(r.ptr - t_.data());
        return v;
    }
    // A word line: CIERTO for the first word, FALSO for the second.
    BOOL palabra(const char *cierto, const char *falso)
    {
        if (mal_) return FALSO;
        while (!fin() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\r' || t_[i_] == '\n')) avanza();
        size_t j = i_;
        while (j < t_.size() && t_[j] != '\n' && t_[j] != 0x1A) j++;
        // The word is all of the line without its outer blanks, so a word with a space inside,
        // such as "NO hayAlaDerecha", is compared as one piece. The line end characters of a CR LF
        // file are trimmed here too.
        size_t k = j;
        while (k > i_ && (t_[k - 1] == ' ' || t_[k - 1] == '\t' || t_[k - 1] == '\r')) k--;
        const std::string w = t_.substr(i_, k - i_);
        BOOL valor = FALSO;
        if (cad_cadenas_iguales_may_o_min(w.c_str(), cierto)) valor = CIERTO;
        else if (!cad_cadenas_iguales_may_o_min(w.c_str(), falso)) return (BOOL)falla();
        // Jumping straight to j loses no line from the count, because j stops at the first line
        // end; salta_linea then passes and counts it. The next read starts on the following line.
        i_ = j;
        salta_linea();
        return valor;
    }
    // To the start of the next line that holds texto (the end when none).
    void salta_hasta(const char *texto)
    {
        if (mal_) return;
        const size_t j = t_.find(texto, i_);
        // Despite its name, fin_t is the last line end before the text found. With i_ at 10, the
        // text at 50 and that line end at 47, the target is 48, the start of the line. If the line
        // already began before i_, the position does not move.
        const size_t fin_t = j == std::string::npos ? t_.size() : t_.rfind('\n', j);
        const size_t destino = j == std::string::npos ? t_.size() : (fin_t == std::string::npos || fin_t < i_ ? i_ : fin_t + 1);
        while (i_ < destino && !fin()) avanza();
    }
    // Damaged here, for a reason the reader cannot see (a count, a version).
    unsigned long falla()
    {
        // Only the first failure records its line, since later ones merely follow from it. The 0
        // returned lets the readers fail and answer in one statement.
        if (!mal_) {
            mal_ = true;
            linea_mal_ = linea_;
        }
        return 0;
    }

private:
    // The character 0x1A is the old end-of-text mark: whatever follows it is ignored, as if the
    // text stopped there.
    bool fin() const { return i_ >= t_.size() || t_[i_] == 0x1A; }
    void avanza()
    {
        // Each line end has to be passed through here, or the line number given in the warning
        // would fall behind.
        if (t_[i_] == '\n') linea_++;
        i_++;
    }
    void salta_linea()
    {
        while (!fin() && t_[i_] != '\n') i_++;
        if (!fin()) avanza();
    }
    void separadores(bool sin_comentarios = false)
    {
        while (!fin()) {
            const char c = t_[i_];
            if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') avanza();
            else if (c == ';' && !sin_comentarios) salta_linea();
            else break;
        }
    }
    const std::string &t_;
    size_t i_ = 0;
    int linea_ = 1;
    bool mal_ = false;
    int linea_mal_ = 0;
};

/* ---------------------------------------------------------------- writing */

void graba_ushort(uint16_t v, const char *comentario, FILE *f)
{
    txt_ushort(&v, f, CIERTO);
    txt_comentario(comentario, f, CIERTO);
}
void graba_uchar(uint8_t v, const char *comentario, FILE *f)
{
    txt_uchar(&v, f, CIERTO);
    txt_comentario(comentario, f, CIERTO);
}
void graba_double(double v, const char *comentario, FILE *f)
{
    txt_double(&v, f, CIERTO);
    if (comentario != NULL) txt_comentario(comentario, f, CIERTO);
}
void graba_bool(BOOL v, const char *comentario, FILE *f)
{
    txt_bool(&v, f, CIERTO);
    txt_comentario(comentario, f, CIERTO);
}

// The values carry no key that the reader looks at, only labels it skips, so their order here must
// be the order in lee_vistas_alveoplacas. A field added or moved needs a new VALV_VERSION, because
// the reader tells layouts apart by that number alone.
void graba_vistas_alveoplacas(const vistas_alveoplacas_t *v, FILE *f)
{
    graba_ushort(VALV_VERSION, "Version", f);
    graba_uchar(v->capa_bordes, "Capa de bordes", f);
    graba_uchar(v->capa_datos_placas, "Capa de datos de placas", f);
    graba_ushort((uint16_t)v->ver_ancho, "Ver ancho alveoplaca", f);
    graba_bool(v->ver_referencia, "Activa ver referencia", f);
    graba_bool(v->ver_longitud, "Activa ver longitud", f);
    graba_bool(v->ver_igualadas, "Activa ver igualadas", f);
    graba_double(v->tam_datos_placas, TAMANYO " datos placas", f);
    graba_uchar(v->capa_longitud_biseladas, "Capa longitud placas biseladas", f);
    graba_double(v->tam_longitud_biseladas, TAMANYO " longitud placas biseladas", f);
    graba_uchar(v->capa_barras_armados, "Capa barras armados", f);
    graba_uchar(v->capa_linea_arm_iguales, "Capa linea arm iguales", f);
    graba_uchar(v->capa_distribucion, "Capa distribucion", f);
    graba_double(v->tam_distribucion, TAMANYO " distribucion", f);
    graba_ushort(v->rotulo_plano, "Indice rotulo en plano", f);
    graba_bool(v->acotar_patillas_plano, "Acotar patillas en plano", f);
    graba_ushort(v->rotulo_pantalla, "Indice rotulo en pantalla", f);
    graba_bool(v->acotar_patillas_pantalla, "Acotar patillas en pantalla", f);
    graba_uchar(v->capa_diametro_separacion, "Capa diametro separacion", f);
    graba_double(v->tam_diametro_separacion, TAMANYO " diametro separacion", f);
    graba_bool(v->ver_numero_total_barras, "Activa numero total barras en grupo", f);
    graba_uchar(v->capa_longitud_extremos, "Capa longitud extremos", f);
    graba_double(v->tam_longitud_extremos, TAMANYO " longitud extremos", f);
    graba_uchar(v->capa_patillas, "Capa patillas", f);
    graba_double(v->tam_patillas, NULL, f);   // its line carries the next title
}

void graba(opciones_trabex_t *o, FILE *f)
{
    txt_comentario("FICHERO CONFIGURACION BRALDEN ESPACIAL", f, CIERTO);
    txt_comentario(std::string(38, '-').c_str(), f, CIERTO);
    // The number tells lee which sections follow: 1 has the reinforcement views, 2 adds the
    // hollow-core views and 3 the current beam. Each section also starts with a version of its
    // own.
    graba_ushort(CONFGCE_VERSION, "Version", f);
    txt_comentario("OPCIONES_VISTAS_ARMADOS", f, CIERTO);
    txt_comentario(std::string(23, '-').c_str(), f, CIERTO);
    visarml_lee_graba(o->opciones_vistas_armados, f, CIERTO);
    txt_comentario(TITULO_ALVEOPLACAS, f, CIERTO);
    txt_comentario(std::string(20, '-').c_str(), f, CIERTO);
    graba_vistas_alveoplacas(o->vistas_alveoplacas, f);
    txt_comentario("DATOS VIGA ACTUAL", f, CIERTO);
    txt_comentario(std::string(18, '-').c_str(), f, CIERTO);
    vsec_lee_o_graba(o->datosVigaActual, VSEC_FORMATO_CONFIGURACION, CIERTO, f, CIERTO, FALSO);
}

/* ---------------------------------------------------------------- reading */

uint16_t lee_ushort(Lector &l)
{
    // The cast loses nothing, as entero refuses more than USHRT_MAX. The rest of the line, where
    // the label stands, is then skipped.
    const uint16_t v = (uint16_t)l.entero(USHRT_MAX);
    l.comentario();
    return v;
}
uint8_t lee_capa(Lector &l)   // a layer: 0..255
{
    // A value from 2 to 255 is read here and clamped to 1 by the caller, while 256 or more does
    // not fit the type and damages the whole text.
    const uint8_t v = (uint8_t)l.entero(UCHAR_MAX);
    l.comentario();
    return v;
}
double lee_double(Lector &l)
{
    const double v = l.real();
    l.comentario();
    return v;
}
BOOL lee_bool(Lector &l)
{
    const BOOL v = l.palabra("CIERTO", "FALSO");
    // The word's own line has already been passed by palabra; this skips the next line, which
    // holds the label. A flag therefore takes two lines, where a number shares one with its label.
    l.comentario();
    return v;
}

// The diameters the materials know (the most a job may hold when none are read).
uint16_t diametros_materiales(void)
{
    return DatMater.numDiamsAbs > 0 ? DatMater.numDiamsAbs : (uint16_t)DATMATER_MAX_DIAMS_ABS;
}

// Fills the copy o and leaves the colours in a separate vector, so that nothing is allocated for a
// file that turns out to be damaged further on. The table pointer in o is not touched here; lee
// sets it.
void lee_vistas_armados(Lector &l, opciones_vistas_armados_t *o, std::vector<uint16_t> &colores)
{
    const uint16_t version = lee_ushort(l);
    if (l.mal()) return;
    if (version > OVA_VERSION) {   // a later release's block: the defaults stay
        visarml_version_nueva(version);
        // The layout of a newer block is unknown, so its lines are not interpreted. Stopping at
        // the start of the title line leaves the reader where a normal read of the block would,
        // ready for the two comment skips in lee.
        l.salta_hasta(TITULO_ALVEOPLACAS);
        return;
    }
    for (int i = 0; i < OVA_NUM_OPCIONES; i++) *visarml_bandera(o, i) = lee_bool(l);
    const uint16_t n = lee_ushort(l);
    if (l.mal()) return;
    // The limit comes from the materials: if they know 12 diameters, a count of 13 damages the
    // text. It also bounds the loop and the table allocated later.
    if (n > diametros_materiales()) {
        l.falla();
        return;
    }
    colores.clear();
    for (uint16_t i = 0; i < n && !l.mal(); i++) {
        // If the list is shorter than its count, the next thing met is the title comment, which
        // counts as damage. Skipping comments here would take the next section's version number
        // for a colour.
        colores.push_back((uint16_t)l.entero(USHRT_MAX, true));
        l.comentario();
    }
    o->numero_diametros = n;
}

void lee_vistas_alveoplacas(Lector &l, vistas_alveoplacas_t *v)
{
    const uint16_t version = lee_ushort(l);
    if (l.mal()) return;
    if (version > VALV_VERSION) di_DlogError("#1729#", 4, (int)version, (int)VALV_VERSION);
    // This also catches a newer version should the error dialog return, so no field is ever read
    // from a layout other than VALV_VERSION.
    if (version != VALV_VERSION) {   // an older section: the file is reported and the defaults stay
        l.falla();
        return;
    }
    v->capa_bordes = lee_capa(l);
    v->capa_datos_placas = lee_capa(l);
    v->ver_ancho = lee_ushort(l);
    v->ver_referencia = lee_bool(l);
    v->ver_longitud = lee_bool(l);
    v->ver_igualadas = lee_bool(l);
    v->tam_datos_placas = lee_double(l);
    v->capa_longitud_biseladas = lee_capa(l);
    v->tam_longitud_biseladas = lee_double(l);
    v->capa_barras_armados = lee_capa(l);
    v->capa_linea_arm_iguales = lee_capa(l);
    v->capa_distribucion = lee_capa(l);
    v->tam_distribucion = lee_double(l);
    v->rotulo_plano = lee_ushort(l);
    v->acotar_patillas_plano = lee_bool(l);
    v->rotulo_pantalla = lee_ushort(l);
    v->acotar_patillas_pantalla = lee_bool(l);
    v->capa_diametro_separacion = lee_capa(l);
    v->tam_diametro_separacion = lee_double(l);
    v->ver_numero_total_barras = lee_bool(l);
    v->capa_longitud_extremos = lee_capa(l);
    v->tam_longitud_extremos = lee_double(l);
    v->capa_patillas = lee_capa(l);
    v->tam_patillas = l.real();   // the rest of its line is the next title
    // values out of range are clamped: the width mode 0..2, the label styles
    // 1..32767 and the screen's layer bytes 0 or 1
    if (v->ver_ancho > 2) v->ver_ancho = 2;
    // A label style of 0 becomes 1 and one of 40000 becomes 32767; neither damages the text.
    for (uint16_t *r : {&v->rotulo_plano, &v->rotulo_pantalla}) {
        if (*r < 1) *r = 1;
        if (*r > 32767) *r = 32767;
    }
    for (uint8_t *c : {&v->capa_bordes, &v->capa_datos_placas, &v->capa_longitud_biseladas, &v->capa_barras_armados,
                       &v->capa_linea_arm_iguales, &v->capa_distribucion, &v->capa_diametro_separacion,
                       &v->capa_longitud_extremos, &v->capa_patillas})
        if (*c > 1) *c = 1;
}

// The current beam; a kind outside the catalogue gives the default beam.
void lee_viga(Lector &l, datosSeccionViga *s)
{
    const unsigned long version = l.entero(USHRT_MAX);
    l.comentario();
    if (l.mal()) return;
    if (version > VSEC_VERSION) di_DlogError("#1775#", 4, (int)version, (int)VSEC_VERSION);
    // Reached only if the error dialog returns; the beam is then refused, and with it the whole
    // file.
    if (version > VSEC_VERSION) {
        l.falla();
        return;
    }
    const uint16_t tipo = lee_ushort(l);
    // These two words have no label line after them, so palabra is called directly; lee_bool would
    // skip one line too many and lose the next word or number.
    s->hayAlaIzq = l.palabra("hayAlaIzquierda", "NO hayAlaIzquieda");
    s->hayAlaDer = l.palabra("hayAlaDerecha", "NO hayAlaDerecha");
    // The order of the pointers is the order of the lines in the file. The right flange width
    // comes before the left one here, although the two words above come left first.
    double *d[8] = {&s->ancho, &s->canto, &s->alaDer, &s->alaIzq, &s->cantoAla, &s->desnivel, &s->cantoTacon,
                    &s->descuelgue};
    for (double *x : d) *x = lee_double(l);
    s->indiceVigaPretensada = lee_ushort(l);
    s->tipoVigaPretensada = lee_ushort(l);
    s->tensionAdmisible = lee_double(l);
    s->moduloBalasto = lee_double(l);
    // The copy still holds the record's own datos pointer, which lee passes to vsec_libera_datos
    // before storing the new beam. Clearing it keeps the beam just read from carrying that pointer
    // back into the record.
    s->datos = NULL;
    if (l.mal()) return;
    if (!dsv_tipo_en_catalogo(tipo)) {
        datosSeccionViga *defecto = va_crea_viga_actual();
        *s = *defecto;
        // Only the outer block is freed, as the members, pointers included, have just been copied
        // into s. Freeing it with va_libera_viga_actual would also dispose of what the copy now
        // refers to.
        mem_free(defecto);
        return;
    }
    // The kind is stored last, once it is known to be in the catalogue, so the conversion to the
    // enumeration is made only for a catalogued number.
    s->tipoViga = (tipoViga_t)tipo;
}

const char *nombre_de(FILE *f)
{
    BOOL registrado = FALSO;
    const char *n = vio_nombre_fichero(f, &registrado);
    // A stream that is not registered under a name is reported as the configuration file.
    return registrado && n != NULL ? n : CONFGCE_FICHERO;
}

void lee(opciones_trabex_t *o, FILE *f)
{
    std::string texto;
    char bloque[4096];
    size_t n;
    bool largo = false;
    while ((n = fread(bloque, 1, sizeof bloque, f)) > 0) {
        texto.append(bloque, n);
        if (texto.size() > CONFGCE_TAM_MAXIMO) {
            largo = true;
            break;
        }
    }
    Lector l(texto);
    if (largo) l.falla();
    // The two skips pass the title and its row of hyphens. They go by lines, so neither the
    // wording nor the number of hyphens matters.
    l.comentario();
    l.comentario();
    const uint16_t version = lee_ushort(l);
    if (!l.mal() && version > CONFGCE_VERSION) di_DlogError("#1698#", 4, (int)version, (int)CONFGCE_VERSION);
    // The versions accepted are 1 to CONFGCE_VERSION. After a refusal version may still be 2 or
    // more, but each section reader returns at its first check of mal(), before it fills in
    // anything.
    if (!l.mal() && (version == 0 || version > CONFGCE_VERSION)) l.falla();

    // These copies are shallow: the pointers in ova and viga are still the record's own. The early
    // return for a damaged text must therefore free nothing.
    opciones_vistas_armados_t ova = *o->opciones_vistas_armados;
    std::vector<uint16_t> colores;
    vistas_alveoplacas_t va = *o->vistas_alveoplacas;
    datosSeccionViga viga = *o->datosVigaActual;
    l.comentario();
    l.comentario();
    lee_vistas_armados(l, &ova, colores);
    if (version >= 2) {
        // The first skip ends the title line and the second the hyphens.
        l.comentario();
        l.comentario();
        lee_vistas_alveoplacas(l, &va);
    }
    if (version >= 3) {
        // The last number of the hollow-core section shares its line with the beam title, and its
        // reader stops right after the number. The first skip finishes that line and the second
        // passes the hyphens.
        l.comentario();
        l.comentario();
        lee_viga(l, &viga);
    }
    // One damaged value anywhere rejects the whole file: the user is told the name and line, and
    // the record keeps what it had before, which for confgce_crea is the defaults.
    if (l.mal()) {
        aviso_interno("#1701#", FALSO, nombre_de(f), l.linea());
        return;
    }
    // The whole file read: the copies replace the record's members.
    opciones_vistas_armados_t *d = o->opciones_vistas_armados;
    // The old table has to go before the assignment, which would overwrite the count that belongs
    // to it. The copy then brings back the address just freed, so the pointer is cleared at once;
    // it stays NULL when there are no diameters.
    mem_free(d->colores_diametros);
    *d = ova;
    d->colores_diametros = NULL;
    if (d->numero_diametros > 0) {
        d->colores_diametros = (uint16_t *)mem_malloc(d->numero_diametros * sizeof(uint16_t));
        memcpy(d->colores_diametros, colores.data(), d->numero_diametros * sizeof(uint16_t));
    }
    *o->vistas_alveoplacas = va;
    vsec_libera_datos(o->datosVigaActual);
    *o->datosVigaActual = viga;
}

}  // namespace

/* ---------------------------------------------------------------- defaults */

void confgce_vistas_alveoplacas_defecto(vistas_alveoplacas_t *v)
{
    ASERTO_PUNTERO(v);
    if (v == NULL) return;
    *v = vistas_alveoplacas_t{};
    // The defaults lie within the limits the reader clamps to, so a record saved with them reads
    // back unchanged.
    v->capa_bordes = v->capa_datos_placas = 1;
    v->ver_ancho = 0;
    v->ver_referencia = CIERTO;
    v->ver_longitud = FALSO;
    v->ver_igualadas = CIERTO;
    v->tam_datos_placas = 0.2;
    v->capa_longitud_biseladas = 0;
    v->tam_longitud_biseladas = 0.15;
    v->capa_barras_armados = v->capa_linea_arm_iguales = v->capa_distribucion = 1;
    v->tam_distribucion = 0.1;
    v->rotulo_plano = 1;
    v->acotar_patillas_plano = CIERTO;
    v->rotulo_pantalla = 1;
    v->acotar_patillas_pantalla = CIERTO;
    v->capa_diametro_separacion = 1;
    v->tam_diametro_separacion = 0.2;
    v->ver_numero_total_barras = FALSO;
    v->capa_longitud_extremos = 1;
    v->tam_longitud_extremos = 0.1;
    v->capa_patillas = 1;
    v->tam_patillas = 0.1;
}

/* ---------------------------------------------------------------- the record */

void confgce_crea(int32_t norma)
{
    ASERTO_TEXTO(s_opciones_trabex == NULL, "s_opciones_trabex == NULL");
    if (s_opciones_trabex != NULL) return;
    opciones_trabex_t *o = (opciones_trabex_t *)mem_calloc(1, sizeof(opciones_trabex_t));
    o->opciones_vistas_armados = visarml_crea(norma);
    o->vistas_alveoplacas = (vistas_alveoplacas_t *)mem_calloc(1, sizeof(vistas_alveoplacas_t));
    confgce_vistas_alveoplacas_defecto(o->vistas_alveoplacas);
    o->datosVigaActual = va_crea_viga_actual();
    o->vigaActualSeleccionada = 0;
    o->opciones_lineas_igualacion = liglodlg_crea_opciones();
    // The record is published before the file is read, so code called during the reading already
    // finds it through the accessors. By then the members set above hold their defaults, which a
    // missing or damaged file leaves in place.
    s_opciones_trabex = o;
    confgce_lee(o);
}

void confgce_libera(void)
{
    ASERTO_TEXTO(s_opciones_trabex != NULL, "s_opciones_trabex != NULL");
    opciones_trabex_t *o = s_opciones_trabex;
    if (o == NULL) return;
    // Saving comes first because it reads the parts freed below. What is written is the record as
    // it stands, including defaults kept after a damaged read.
    confgce_graba(o);
    visarml_libera(o->opciones_vistas_armados);
    mem_free(o->vistas_alveoplacas);
    va_libera_viga_actual(o->datosVigaActual);
    liglodlg_libera_opciones(o->opciones_lineas_igualacion);
    mem_free(o);
    s_opciones_trabex = NULL;
}

/* ---------------------------------------------------------------- the file */

void confgce_lee(opciones_trabex_t *opciones)
{
    // A missing file is no error: the values already in the record stay.
    if (!vdir_existe_fichero(CONFGCE_FICHERO)) return;
    FILE *f = lc_fopen(CONFGCE_FICHERO, "r", MODULO_FUENTE, __LINE__);
    if (f == NULL) return;
    confgce_lee_o_graba(opciones, f, FALSO);
    lc_fclose(f);
}

void confgce_graba(opciones_trabex_t *opciones)
{
    vdir_crea_directorios_de_fichero(CONFGCE_FICHERO);
    char *temporal = NULL;
    // The text goes to a temporary file that takes the real name only on closing, so a run that
    // stops halfway through the writing leaves the previous configuration in place. If the
    // temporary file cannot be opened, nothing is saved and the old file stays.
    FILE *f = fich_abre_temporal(CONFGCE_FICHERO, "w", &temporal);
    if (f == NULL) {
        cad_libera(temporal);
        return;
    }
    confgce_lee_o_graba(opciones, f, CIERTO);
    fich_cierra_sustituyendo(f, temporal, CONFGCE_FICHERO);
    cad_libera(temporal);
}

// The stream belongs to the caller, who opens and closes it; reading consumes it up to its end, or
// until the size limit is passed.
void confgce_lee_o_graba(opciones_trabex_t *opciones, FILE *fichero, BOOL grabar)
{
    ASERTO_TEXTO(opciones != NULL, "(opciones_trabex) != NULL");
    if (opciones == NULL || fichero == NULL) return;
    if (grabar) graba(opciones, fichero);
    else lee(opciones, fichero);
}

/* ---------------------------------------------------------------- accessors */

#define COMPRUEBA_REGISTRO(r) \
    ASERTO_TEXTO(s_opciones_trabex != NULL, "s_opciones_trabex != NULL"); \
    if (s_opciones_trabex == NULL) return r

struct opc_lineas_igualacion_t *confgce_opciones_lineas_igualacion(void)
{
    COMPRUEBA_REGISTRO(NULL);
    return s_opciones_trabex->opciones_lineas_igualacion;
}

struct opc_entrada_panyos_t *confgce_opciones_panyos(void)
{
    COMPRUEBA_REGISTRO(NULL);
    // confgce_crea gives this member no value, so NULL can be returned even when the record
    // exists.
    return s_opciones_trabex->opciones_panyos;
}

opciones_vistas_armados_t *confgce_opciones_vistas_armados(void)
{
    COMPRUEBA_REGISTRO(NULL);
    return s_opciones_trabex->opciones_vistas_armados;
}

BOOL confgce_existe(void) { return s_opciones_trabex != NULL; }

vistas_alveoplacas_t *confgce_vistas_alveoplacas(void)
{
    COMPRUEBA_REGISTRO(NULL);
    return s_opciones_trabex->vistas_alveoplacas;
}

datosSeccionViga *confgce_datos_viga_actual(void)
{
    COMPRUEBA_REGISTRO(NULL);
    return s_opciones_trabex->datosVigaActual;
}

void confgce_anchos_viga_actual(double *izq, double *der)
{
    ASERTO_PUNTERO(izq);
    ASERTO_PUNTERO(der);
    // The empty argument turns the macro's exit into a plain return for a function without a
    // result. The caller's variables are then left as they were.
    COMPRUEBA_REGISTRO();
    // The beam is taken as centred on its axis: a width of 0.30 gives 0.15 on each side.
    const double mitad = vsec_ancho(s_opciones_trabex->datosVigaActual) / 2.0;
    if (izq != NULL) *izq = mitad;
    if (der != NULL) *der = mitad;
}

int16_t confgce_esta_seleccionada_VigaActual(void)
{
    COMPRUEBA_REGISTRO(0);
    return s_opciones_trabex->vigaActualSeleccionada;
}

void confgce_selecciona_VigaActual(void)
{
    COMPRUEBA_REGISTRO();
    // The mark is not stored in confgce.cfg, and confgce_crea sets it to 0, so each run starts
    // with no beam selected.
    s_opciones_trabex->vigaActualSeleccionada = 1;
}

/* ---------------------------------------------------------------- international settings */

int16_t confgce_cambio_internacional(internacional_t *internac)
{
    // The column program leaves the shared settings alone but gives the same answer, 1, as the
    // others.
    if (progEje == PPILARES) return 1;
    ASERTO(progEje == PARMADOS || progEje == PUNIDIR);
    ASERTO_PUNTERO(internac);
    // The caller may pass the global record itself, in which case there is nothing to copy.
    if (internac != NULL && internac != &Internacional) Internacional = *internac;
    return 1;
}

/* ---------------------------------------------------------------- the hollow-core views alone */

BOOL confgce_vistas_alveoplacas_fichero(vistas_alveoplacas_t *v, FILE *f, BOOL grabar)
{
    ASERTO_PUNTERO(v);
    ASERTO_PUNTERO(f);
    if (v == NULL || f == NULL) return FALSO;
    if (grabar) {
        graba_vistas_alveoplacas(v, f);
        return CIERTO;
    }
    // The reader works on all the text from here on, which takes the stream well past this one
    // section. The starting point is kept so that the stream can be put back just after the
    // section.
    const long inicio = ftell(f);
    std::string texto;
    char bloque[4096];
    size_t n;
    while (texto.size() <= CONFGCE_TAM_MAXIMO && (n = fread(bloque, 1, sizeof bloque, f)) > 0) texto.append(bloque, n);
    Lector l(texto);
    vistas_alveoplacas_t va = *v;
    lee_vistas_alveoplacas(l, &va);
    if (l.mal()) {
        aviso_interno("#1701#", FALSO, nombre_de(f), l.linea());
        // Here a failure resets the caller's record to the defaults, whereas lee leaves its record
        // untouched. The stream is not moved back in this case.
        confgce_vistas_alveoplacas_defecto(v);
        return FALSO;
    }
    *v = va;
    // If the section began at byte 100 and the reader used 640 bytes, the stream is left at 740,
    // just after the last number. The rest of that line is for the caller to read. When ftell
    // failed, the stream stays where the reading ended.
    if (inicio >= 0) fseek(f, inicio + (long)l.posicion(), SEEK_SET);
    return CIERTO;
}
