// plat_fuente.cpp - outline and bitmap fonts, text output and layout.
//
// Each outline font owns a FreeType face made from the face file's bytes,
// which are read once and kept for the whole run (faces of several fonts
// share them).  The face's size is set once, when the font is made.  Glyphs
// are rendered on first use and kept in the font, as coverage maps (0..255,
// only 0 and 255 when drawing in 1 bit) with their placement and their
// advance along the text; the advance of a rotated font is taken from the
// unrotated glyph, so that a text measures the same at every angle.  A
// bitmap font is the caller's glyph table copied into the same glyph form.
//
// Placement: the text frame has its origin at the reference pixel on the
// baseline, "along" pointing down the text and "down" a quarter turn
// clockwise from it.  Pixel (a, d) of the frame (a along, d down from the
// baseline) lands on the screen pixel nearest origin + a * along + d * down;
// for an unrotated text that is just (x + a, y + d).  Rows d < 0 are the
// ascent, rows 0 .. descent - 1 the descent.
#include "plat_dibujo_prv.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>
#include <unordered_map>

#include "plat_cp.h"
#include "plat_proceso.h"

// A larger size makes plat_fuente_crea return NULL; only the horizontal size derived from an asked
// width is clamped to this limit instead.
static const int32_t MAXIMO_EM = 600;   // largest character height, in pixels

// One glyph in the form shared by outline and bitmap fonts. cob holds ancho * alto bytes, top row
// first, without padding. It stays empty for a glyph without pixels or one that could not be
// rendered, and dibuja then only moves the pen by avance.
struct glifo_t {
    int32_t ancho = 0, alto = 0;    // size of the coverage map
    int32_t izq = 0, arriba = 0;    // its top-left from the pen: x right, y up
    int32_t avance = 0;             // along the text, pixels
    std::vector<uint8_t> cob;
};

// A font is either an outline one (cara set, de_mapa false) or a bitmap one (de_mapa true, cara
// NULL, the m_ fields filled). Measuring or drawing through a const pointer still fills glifos
// and, for outlines, changes the face's state, so two threads may not use one font at once without
// a lock.
struct plat_fuente_t {
    bool de_mapa = false;
    plat_fuente_logica_t lf;
    std::string fichero;
    FT_Face cara = nullptr;
    bool suavizado = false;
    // The angle grows counterclockwise with y up, while device rows grow downwards; that is why
    // the sine is subtracted wherever a device y is computed.
    double coseno = 1, seno = 0;     // direction of the text (y up)
    bool girada = false;
    // Kept in 0..3. The coverage maps of a bitmap font stay upright, and dibuja turns them pixel
    // by pixel by this count.
    int cuarto = 0;                  // bitmap fonts: quarter turns
    plat_metricas_t met;
    int32_t sub_pos = 1, sub_grosor = 1;    // underline: first row below the baseline, rows
    int32_t tach_pos = -3, tach_grosor = 1; // strike-out: first row (negative above), rows
    // bitmap fonts
    int32_t m_alto = 0, m_ascenso = 0, m_bytes = 0;
    // The range is inclusive and defecto lies inside it; plat_fuente_crea_mapa checks both, and
    // glifo_de_mapa indexes the tables relying on that.
    uint8_t primero = 0, ultimo = 0, defecto = 0;
    // m_bits holds glyph after glyph from primero on, m_alto rows of m_bytes bytes for a glyph,
    // the leftmost pixel in the high bit.
    std::vector<uint8_t> m_anchos, m_bits;
    // The key is what codigos yields: a Unicode code point for an outline font, the plain byte for
    // a bitmap font.
    mutable std::unordered_map<uint32_t, glifo_t> glifos;
};

// ---- FreeType and the face files ----

static FT_Library biblioteca(void)
{
    // The library is started on first use and a failed start is not tried again: outline fonts
    // then cannot be made, while bitmap fonts, which do not need it, still can.
    static FT_Library s_biblioteca = nullptr;
    static bool s_probada = false;
    if (!s_probada) {
        s_probada = true;
        if (FT_Init_FreeType(&s_biblioteca) != 0) s_biblioteca = nullptr;
    }
    return s_biblioteca;
}

// Debian package that installs a face file of ours: the upright and bold
// faces of Sans, Serif and Mono come with fonts-dejavu-core, the others
// (oblique and italic faces, the condensed family) with fonts-dejavu-extra.
static const char *paquete_de(const std::string &fichero)
{
    // Names are compared exactly, case included; a name not in this list is attributed to the
    // other package.
    static const char *const s_nucleo[] = {
        "DejaVuSans.ttf",     "DejaVuSans-Bold.ttf",     "DejaVuSerif.ttf",
        "DejaVuSerif-Bold.ttf", "DejaVuSansMono.ttf",    "DejaVuSansMono-Bold.ttf",
    };
    for (const char *n : s_nucleo)
        if (fichero == n) return "fonts-dejavu-core";
    return "fonts-dejavu-extra";
}

// A face file that cannot be read is said once, on the error output, with
// the package that brings it: text falls back to another face (or is not
// drawn), so the user must learn what to install.
static void avisa_falta(const std::string &ruta)
{
    // Only the part after the last slash is looked up, so "/a/DejaVuSans.ttf" is matched as
    // "DejaVuSans.ttf"; the message itself shows the full path.
    size_t barra = ruta.find_last_of('/');
    std::string fichero = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    const char *paquete = paquete_de(fichero);
    fprintf(stderr,
            "plat_fuente: no se puede leer el fichero de fuente %s; lo instala el paquete %s "
            "(apt-get install %s)\n",
            ruta.c_str(), paquete, paquete);
    fflush(stderr);
}

// Bytes of a face file, read once; NULL when it cannot be read.  The map
// lives for the whole run because faces point into it.
static const std::vector<FT_Byte> *lee_fichero(const std::string &ruta)
{
    // The map is allocated and not deleted, so its bytes outlive static destruction at exit. Its
    // nodes do not move when other files are added, so pointers handed out earlier stay good.
    static std::map<std::string, std::vector<FT_Byte>> *s_ficheros = new std::map<std::string, std::vector<FT_Byte>>;
    auto it = s_ficheros->find(ruta);
    // An empty entry records a failed read; the file is then neither tried nor reported a second
    // time.
    if (it != s_ficheros->end()) return it->second.empty() ? nullptr : &it->second;
    std::vector<FT_Byte> datos;
    FILE *f = fopen(ruta.c_str(), "rb");
    if (f != nullptr) {
        FT_Byte buf[65536];
        size_t n;
        // No more is taken once 64 MiB are held, which bounds the memory used even when the path
        // names an endless device.
        while ((n = fread(buf, 1, sizeof buf, f)) > 0 && datos.size() < (size_t(64) << 20))
            datos.insert(datos.end(), buf, buf + n);
        fclose(f);
    }
    if (datos.empty()) avisa_falta(ruta);
    // The entry is made even for a failed read, since its presence is what stops the next attempt.
    // The swap hands over the bytes without copying them.
    auto &guardado = (*s_ficheros)[ruta];
    guardado.swap(datos);
    return guardado.empty() ? nullptr : &guardado;
}

// Folder of the face files, without a closing slash; the caller adds it. An empty VELK_FUENTES
// counts as unset.
static std::string carpeta_caras(void)
{
    const char *v = plat_entorno("VELK_FUENTES");
    return (v != nullptr && v[0] != '\0') ? std::string(v) : std::string("/usr/share/fonts/truetype/dejavu");
}

// The values index the rows of s_ficheros_familia, so the two must keep the same order.
enum { F_SANS = 0, F_CONDENSADA, F_SERIF, F_MONO };

// Files of each family: regular, bold, italic, bold italic.
static const char *const s_ficheros_familia[4][4] = {
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
    {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed-Oblique.ttf",
     "DejaVuSansCondensed-BoldOblique.ttf"},
    {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-BoldItalic.ttf"},
    {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf", "DejaVuSansMono-BoldOblique.ttf"},
};

// Face names a caller may ask for and the family that stands in for them. The whole name must
// match, ignoring case; an unlisted name is settled by the family class in elige_cara.
static const struct {
    const char *cara;
    int familia;
    bool negrita;   // bold when no weight is asked for
} s_caras[] = {
    {"Arial", F_SANS, false},           {"Helvetica", F_SANS, false},
    {"MS Sans Serif", F_SANS, false},   {"Microsoft Sans Serif", F_SANS, false},
    {"MS Shell Dlg", F_SANS, false},    {"MS Shell Dlg 2", F_SANS, false},
    {"Tahoma", F_SANS, false},          {"Verdana", F_SANS, false},
    {"Small Fonts", F_SANS, false},     {"Segoe UI", F_SANS, false},
    {"System", F_SANS, true},           {"DejaVu Sans", F_SANS, false},
    {"Arial Narrow", F_CONDENSADA, false}, {"DejaVu Sans Condensed", F_CONDENSADA, false},
    {"Times New Roman", F_SERIF, false}, {"Times", F_SERIF, false},
    {"MS Serif", F_SERIF, false},       {"Roman", F_SERIF, false},
    {"Georgia", F_SERIF, false},        {"DejaVu Serif", F_SERIF, false},
    {"Courier New", F_MONO, false},     {"Courier", F_MONO, false},
    {"Terminal", F_MONO, false},        {"Fixedsys", F_MONO, false},
    {"Lucida Console", F_MONO, false},  {"Modern", F_MONO, false},
    {"DejaVu Sans Mono", F_MONO, false},
};

// Family and style for a description; the style is 0 regular, 1 bold,
// 2 italic, 3 bold italic.
static void elige_cara(const plat_fuente_logica_t &lf, int *familia, int *estilo)
{
    // The extra byte closes the name, so strcasecmp stops even if the 32 copied bytes hold no
    // zero.
    char nombre[33];
    memcpy(nombre, lf.cara, 32);
    nombre[32] = '\0';
    int fam = -1;
    bool negrita_defecto = false;
    for (const auto &c : s_caras)
        if (strcasecmp(c.cara, nombre) == 0) {
            fam = c.familia;
            negrita_defecto = c.negrita;
            break;
        }
    // A request for fixed pitch beats the name: "Arial" with PLAT_PASO_FIJO gives the Mono family.
    // The default weight found with the name is kept.
    if (lf.paso == PLAT_PASO_FIJO) fam = F_MONO;
    // The family class counts only when neither the name nor the pitch has decided.
    if (fam < 0) fam = lf.familia == PLAT_FAMILIA_ROMAN ? F_SERIF : lf.familia == PLAT_FAMILIA_MODERN ? F_MONO : F_SANS;
    // Weight 0 means none was asked for, so "System" comes out bold with 0 but regular with 400.
    // Otherwise 600 is the border: 599 is regular, 700 bold.
    bool negrita = lf.peso == 0 ? negrita_defecto : lf.peso >= 600;
    *familia = fam;
    *estilo = (negrita ? 1 : 0) + (lf.cursiva ? 2 : 0);
}

// ---- making fonts ----

static void pon_giro(plat_fuente_t *f, int32_t escape)
{
    // Tenths of a degree are brought into 0..3599. The second remainder is needed because % keeps
    // the sign: -900 gives -900, then 2700.
    int64_t e = ((int64_t(escape) % 3600) + 3600) % 3600;
    if (f->de_mapa) {
        // Bitmap fonts turn by whole quarters only, so the angle goes to the nearest one: 449
        // gives 0, 450 gives 1, and 3150 gives 4, which wraps to 0.
        f->cuarto = static_cast<int>(((e + 450) / 900) % 4);
        static const double cs[4] = {1, 0, -1, 0}, sn[4] = {0, 1, 0, -1};
        f->coseno = cs[f->cuarto];
        f->seno = sn[f->cuarto];
        f->girada = f->cuarto != 0;
        // The stored description takes the angle really used, so plat_fuente_descripcion reports
        // the rounded one for a bitmap font.
        f->lf.escape = f->cuarto * 900;
        return;
    }
    // In floating point the cosine of a quarter turn comes out as a tiny non-zero number, enough
    // to push a value lying on a rounding border to the neighbouring pixel.
    switch (e) {   // exact quarter turns keep exact placement
    case 0: f->coseno = 1; f->seno = 0; break;
    case 900: f->coseno = 0; f->seno = 1; break;
    case 1800: f->coseno = -1; f->seno = 0; break;
    case 2700: f->coseno = 0; f->seno = -1; break;
    default: {
        double a = double(e) * M_PI / 1800.0;
        f->coseno = std::cos(a);
        f->seno = std::sin(a);
    }
    }
    f->girada = e != 0;
}

// Makes a font around the first face of the file, with no size set yet; plat_fuente_crea does the
// rest. The caller owns the result. On NULL the face has already been closed, and only the file's
// bytes stay cached.
static plat_fuente_t *abre_cara(const plat_fuente_logica_t &lf, const std::string &ruta)
{
    FT_Library lib = biblioteca();
    const std::vector<FT_Byte> *datos = lib ? lee_fichero(ruta) : nullptr;
    if (datos == nullptr) return nullptr;
    FT_Face cara = nullptr;
    // FreeType does not copy the bytes of a memory face, so they must outlive it; lee_fichero
    // keeps them for that.
    if (FT_New_Memory_Face(lib, datos->data(), static_cast<FT_Long>(datos->size()), 0, &cara) != 0) return nullptr;
    // The size computations divide by units_per_EM and need a face that scales to any height, so a
    // face without outlines is turned down here.
    if (!FT_IS_SCALABLE(cara) || cara->units_per_EM == 0) {
        FT_Done_Face(cara);
        return nullptr;
    }
    plat_fuente_t *f = new plat_fuente_t;
    f->lf = lf;
    f->fichero = ruta;
    f->cara = cara;
    return f;
}

// ---- Installed raster families ----
//
// Each member keeps its own copy of the glyph table; the description points
// into the copy.  Members stay in the order they were installed, origin
// after origin.

namespace {
// One size of an installed family. mapa points into this object's own vectors, so a plain copy of
// the struct would still point into the first one; the list holds members by unique_ptr, and their
// addresses stay put as it grows.
struct miembro_t {
    std::string origen;              // as given
    std::string familia;
    plat_fuente_mapa_t mapa;         // anchos and bits point into the vectors below
    std::vector<uint8_t> anchos, bits;
};
}  // namespace

// The list is allocated once and not destroyed at exit, so it can still be used from other
// objects' destructors.
static std::vector<std::unique_ptr<miembro_t>> &miembros_instalados(void)
{
    static std::vector<std::unique_ptr<miembro_t>> *s_miembros = new std::vector<std::unique_ptr<miembro_t>>;
    return *s_miembros;
}

// The cast to unsigned char is required: tolower is undefined for negative values, which bytes
// above 0x7F give where char is signed.
static bool iguales_sin_caso(const std::string &a, const char *b)
{
    size_t n = strlen(b);
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; i++)
        if (tolower((unsigned char)a[i]) != tolower((unsigned char)b[i])) return false;
    return true;
}

// Installs a whole family or nothing: the members are built in a separate list and joined to the
// installed ones only after the last has passed. Returns n, or 0 when something was refused.
int plat_fuente_instala_familia(const char *origen, const char *familia, const plat_fuente_mapa_t *miembros, int n)
{
    if (origen == nullptr || familia == nullptr || miembros == nullptr || n < 1) return 0;
    // strnlen stops at the limit, so a result equal to it means the text is too long. A family
    // name of at most 31 bytes leaves room for its zero in the 32 bytes of cara.
    size_t lo = strnlen(origen, VELK_MAX_PATH), lf = strnlen(familia, 32);
    if (lo == 0 || lo > VELK_MAX_PATH - 1 || lf == 0 || lf > 31) return 0;
    auto &todos = miembros_instalados();
    // An origin can be installed only once until it is removed, because plat_fuente_quita_familia
    // takes away whatever carries that origin.
    for (const auto &m : todos)
        if (iguales_sin_caso(m->origen, origen)) return 0;
    std::vector<std::unique_ptr<miembro_t>> nuevos;
    for (int i = 0; i < n; i++) {
        // A trial font runs the range checks of plat_fuente_crea_mapa, on which the sizes computed
        // below depend. It is released at once, since only its success matters.
        plat_fuente_t *prueba = plat_fuente_crea_mapa(&miembros[i]);   // the same checks
        if (prueba == nullptr) return 0;
        plat_fuente_libera(prueba);
        const plat_fuente_mapa_t &p = miembros[i];
        auto m = std::make_unique<miembro_t>();
        m->origen.assign(origen, lo);
        m->familia.assign(familia, lf);
        m->mapa = p;
        // Both ends count: codes 32 to 126 are 95 glyphs, and at 16 rows of 1 byte the caller's
        // table must hold 95 * 16 = 1520 bytes.
        size_t glifos = size_t(p.ultimo - p.primero + 1);
        if (p.anchos) m->anchos.assign(p.anchos, p.anchos + glifos);
        m->bits.assign(p.bits, p.bits + glifos * size_t(p.alto) * size_t(p.bytes_fila));
        // The struct copy above still points at the caller's tables; from here on the member uses
        // its own copies, and the caller may free the originals after the call.
        m->mapa.anchos = p.anchos ? m->anchos.data() : nullptr;
        m->mapa.bits = m->bits.data();
        // The installed family name replaces whatever name the description carried, so fonts made
        // from this member report the name they are asked for by.
        memset(m->mapa.cara, 0, sizeof m->mapa.cara);
        memcpy(m->mapa.cara, familia, lf);
        nuevos.push_back(std::move(m));
    }
    // Nothing can be refused any more at this point, and the new members go to the end in the
    // order given.
    for (auto &m : nuevos) todos.push_back(std::move(m));
    return n;
}

// Fonts already made from these members keep working, since plat_fuente_crea_mapa gave them their
// own copy of the widths and bits. The result is FALSO when no member had that origin.
BOOL plat_fuente_quita_familia(const char *origen)
{
    if (origen == nullptr) return FALSO;
    auto &todos = miembros_instalados();
    size_t antes = todos.size();
    todos.erase(std::remove_if(todos.begin(), todos.end(),
                               [&](const std::unique_ptr<miembro_t> &m) { return iguales_sin_caso(m->origen, origen); }),
                todos.end());
    return todos.size() != antes ? CIERTO : FALSO;
}

// Returns how many members the family has, even when that exceeds max or dest is NULL. A caller
// can thus ask once for the count and again with an array of that size.
int plat_fuente_enumera(const char *familia, plat_fuente_logica_t *dest, int max)
{
    if (familia == nullptr) return 0;
    int n = 0;
    for (const auto &m : miembros_instalados()) {
        if (!iguales_sin_caso(m->familia, familia)) continue;
        if (dest && n < max) {
            plat_fuente_logica_t &d = dest[n];
            memset(&d, 0, sizeof d);
            d.alto = m->mapa.alto;
            // A member with a width table has no single width, so it reports 0 and variable pitch;
            // one without a table reports its common width and fixed pitch.
            d.ancho = m->mapa.anchos ? 0 : m->mapa.ancho;
            d.peso = m->mapa.peso;
            d.cursiva = m->mapa.cursiva;
            d.paso = m->mapa.anchos ? PLAT_PASO_VARIABLE : PLAT_PASO_FIJO;
            // The length was limited to 31 at installation, so the copy with its zero takes at
            // most 32 bytes.
            memcpy(d.cara, m->familia.c_str(), m->familia.size() + 1);
        }
        n++;
    }
    return n;
}

// The installed member nearest the description, or NULL when its face is no
// installed family.
static const miembro_t *miembro_para(const plat_fuente_logica_t &d)
{
    // The nearest height decides first, then the nearest average width if one was asked for, then
    // the smaller cell. Asking for 18 with members of 16 and 20 leaves both 2 away, and 16 wins.
    const miembro_t *mejor = nullptr;
    int64_t mejor_alto = 0, mejor_ancho = 0;
    for (const auto &m : miembros_instalados()) {
        if (!iguales_sin_caso(m->familia, d.cara)) continue;
        // The sign of the asked height is dropped, so -13 and 13 both look for a cell 13 rows
        // high. With height 0 the members tie here, and without a width the smallest cell is
        // taken.
        int64_t alto = d.alto == 0 ? 0 : std::llabs(std::llabs((int64_t)d.alto) - m->mapa.alto);
        int64_t ancho = 0;
        if (d.ancho > 0) {
            // The average width is not part of the description, so a temporary font is made to
            // obtain it; this happens only when a width was asked for.
            plat_fuente_t *f = plat_fuente_crea_mapa(&m->mapa);
            if (f) ancho = std::llabs((int64_t)d.ancho - f->met.ancho_medio);
            plat_fuente_libera(f);
        }
        // The comparisons are strict, so among members equal in height and width distance and in
        // cell height the one installed first stays.
        bool gana = mejor == nullptr || alto < mejor_alto ||
                    (alto == mejor_alto && (ancho < mejor_ancho ||
                                            (ancho == mejor_ancho && m->mapa.alto < mejor->mapa.alto)));
        if (gana) {
            mejor = m.get();
            mejor_alto = alto;
            mejor_ancho = ancho;
        }
    }
    return mejor;
}

// Makes a font for a description: an installed raster family of that name comes first, otherwise
// one of the outline faces. The caller owns the result and gives it back with plat_fuente_libera.
// NULL means no face could be opened or the size is out of range.
plat_fuente_t *plat_fuente_crea(const plat_fuente_logica_t *lf)
{
    if (lf == nullptr) return nullptr;
    plat_fuente_logica_t d = *lf;
    // The face name is measured with strlen later, so a name filling the field must be closed
    // first.
    d.cara[sizeof d.cara - 1] = '\0';
    if (const miembro_t *m = miembro_para(d)) {
        // A raster member is not scaled or restyled: its own height, weight and slant stay, and
        // only the angle, underline and strike-out of the request are applied.
        plat_fuente_mapa_t p = m->mapa;
        p.escape = d.escape;
        p.subrayado = d.subrayado;
        p.tachado = d.tachado;
        return plat_fuente_crea_mapa(&p);
    }
    int familia, estilo;
    elige_cara(d, &familia, &estilo);
    std::string carpeta = carpeta_caras() + "/";
    // Three attempts: the wanted style, the regular face of the same family, then regular Sans.
    // The last one also serves when a whole family is missing.
    plat_fuente_t *f = abre_cara(d, carpeta + s_ficheros_familia[familia][estilo]);
    if (f == nullptr) f = abre_cara(d, carpeta + s_ficheros_familia[familia][0]);
    if (f == nullptr) f = abre_cara(d, carpeta + s_ficheros_familia[F_SANS][0]);
    if (f == nullptr) return nullptr;

    FT_Face cara = f->cara;
    const TT_OS2 *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(cara, FT_SFNT_OS2));
    const TT_HoriHeader *hhea = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(cara, FT_SFNT_HHEA));
    double upem = cara->units_per_EM;
    // Ascent and descent come from the Windows values of the OS/2 table when they are set, else
    // from the face itself. FreeType gives the descender as negative, hence the change of sign.
    // The least ascent of 1 keeps celda_u above zero for the divisions below.
    double asc_u = (os2 && os2->usWinAscent) ? os2->usWinAscent : std::max<double>(cara->ascender, 1);
    double desc_u = (os2 && os2->usWinDescent) ? os2->usWinDescent : std::max<double>(-cara->descender, 0);
    double celda_u = asc_u + desc_u;

    double em;
    plat_metricas_t &m = f->met;
    memset(&m, 0, sizeof m);
    // A height of zero or more is that of the whole cell, 0 standing for 16. With 2048 units an
    // em, ascent 1900 and descent 484, a height of 16 gives em = 16 * 2048 / 2384 = 13.74 and an
    // ascent of 12.75, rounded to 13.
    if (d.alto >= 0) {
        int64_t h = d.alto > 0 ? d.alto : 16;
        em = double(h) * upem / celda_u;
        if (em > MAXIMO_EM) { plat_fuente_libera(f); return nullptr; }
        m.alto = static_cast<int32_t>(h);
        m.ascenso = static_cast<int32_t>(std::lround(asc_u * double(h) / celda_u));
        // Taken as the remainder rather than rounded on its own, so that ascent and descent add up
        // exactly to the height asked for.
        m.descenso = m.alto - m.ascenso;
    } else {
        // A negative height gives the em itself and the cell follows from it: with the same face,
        // -16 gives em 16, ascent 15 and descent 4, so a cell of 19 rows.
        if (d.alto < -MAXIMO_EM) { plat_fuente_libera(f); return nullptr; }
        em = -double(d.alto);
        m.ascenso = static_cast<int32_t>(std::lround(asc_u * em / upem));
        m.descenso = static_cast<int32_t>(std::lround(desc_u * em / upem));
        m.alto = m.ascenso + m.descenso;
    }
    em = std::max(em, 1.0);
    double em_x = em;
    // An asked width stretches the face horizontally until its average character has that width:
    // an average of 1024 units in 2048 and a width of 8 give a horizontal em of 16. Without it
    // both directions use the same em.
    if (d.ancho > 0 && os2 && os2->xAvgCharWidth > 0)
        em_x = std::clamp(double(d.ancho) * upem / os2->xAvgCharWidth, 1.0, double(MAXIMO_EM));
    // The size goes in 64ths of a point, and at 72 dots an inch one point is one pixel, so an em
    // of 13.74 is passed as 880.
    if (FT_Set_Char_Size(cara, std::lround(em_x * 64), std::lround(em * 64), 72, 72) != 0) {
        plat_fuente_libera(f);
        return nullptr;
    }
    f->suavizado = d.suavizado != 0;
    pon_giro(f, d.escape);

    // Whatever the cell has beyond the em: 3 rows for a cell of 19 with an em of 16.
    m.interlineado_interno = m.alto - static_cast<int32_t>(std::lround(em));
    if (hhea) {
        // The line gap is first reduced by what the cell already takes beyond the ascender and
        // descender of the hhea table, so that space is not counted twice. A negative remainder
        // becomes 0.
        double hueco = hhea->Line_Gap - (celda_u - (double(hhea->Ascender) - hhea->Descender));
        m.interlineado_externo = std::max<int32_t>(0, static_cast<int32_t>(std::lround(hueco * em / upem)));
    }
    // Scaled with the horizontal em, since a stretched font has wider characters at the same
    // height; half an em stands in when the face has no OS/2 table.
    m.ancho_medio = static_cast<int32_t>(std::lround((os2 ? os2->xAvgCharWidth : upem / 2) * em_x / upem));
    m.ancho_maximo = static_cast<int32_t>(std::lround(cara->max_advance_width * em_x / upem));
    m.peso = static_cast<int16_t>((estilo & 1) ? PLAT_PESO_NEGRITA : PLAT_PESO_NORMAL);
    m.cursiva = (estilo & 2) ? CIERTO : FALSO;
    m.subrayado = d.subrayado ? CIERTO : FALSO;
    m.tachado = d.tachado ? CIERTO : FALSO;
    m.paso_fijo = FT_IS_FIXED_WIDTH(cara) ? CIERTO : FALSO;
    m.de_mapa = FALSO;
    m.primer_caracter = 0x1E;
    m.ultimo_caracter = 0xFF;
    m.caracter_defecto = 0x1F;

    double esc = em / upem;
    // At least one row, or the line would vanish at small sizes, where the scaled thickness rounds
    // to 0.
    f->sub_grosor = std::max<int32_t>(1, static_cast<int32_t>(std::lround(cara->underline_thickness * esc)));
    // FreeType gives the centre of the line, negative below the baseline. The sign is turned and
    // half the thickness taken off to get the first row: position -130 at a scale of 16 / 2048
    // with thickness 1 gives 1.02 - 0.5, rounded to 1.
    f->sub_pos = static_cast<int32_t>(std::lround(-cara->underline_position * esc - f->sub_grosor / 2.0));
    // Keeps the line inside the descent, so that it does not leave the cell filled by an opaque
    // background. With a descent of 4 and one row of thickness the first row stays in 0..3.
    f->sub_pos = std::clamp(f->sub_pos, 0, std::max(0, m.descenso - f->sub_grosor));
    // The font table counts upwards from the baseline and rows count downwards, so the position
    // changes sign. Faces without these values get a line a third of the ascent above the
    // baseline.
    if (os2 && os2->yStrikeoutSize > 0) {
        f->tach_grosor = std::max<int32_t>(1, static_cast<int32_t>(std::lround(os2->yStrikeoutSize * esc)));
        f->tach_pos = -static_cast<int32_t>(std::lround(os2->yStrikeoutPosition * esc));
    } else {
        f->tach_grosor = f->sub_grosor;
        f->tach_pos = -m.ascenso / 3;
    }
    return f;
}

// Makes a font from a glyph table, copying widths and bits, so the caller may free the table
// afterwards. The checks come before the allocation, and a refusal leaves nothing to release. The
// table must hold (ultimo - primero + 1) * alto * bytes_fila bytes, which cannot be checked here.
plat_fuente_t *plat_fuente_crea_mapa(const plat_fuente_mapa_t *mapa)
{
    if (mapa == nullptr || mapa->bits == nullptr) return nullptr;
    const plat_fuente_mapa_t &p = *mapa;
    if (p.alto < 1 || p.alto > 1024 || p.ascenso < 0 || p.ascenso > p.alto || p.bytes_fila < 1 || p.bytes_fila > 128)
        return nullptr;
    // The default character must have a glyph of its own, because it replaces codes outside the
    // range.
    if (p.primero > p.ultimo || p.defecto < p.primero || p.defecto > p.ultimo) return nullptr;
    int n = p.ultimo - p.primero + 1;
    std::vector<uint8_t> anchos(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        int32_t w = p.anchos ? p.anchos[i] : p.ancho;
        // A glyph wider than its row bytes would take bits from the next row: with 2 bytes a row
        // the widest is 16 pixels. The limit of 255 comes from keeping widths in single bytes; a
        // width of 0 is allowed.
        if (w < 0 || w > 8 * p.bytes_fila || w > 255) return nullptr;
        anchos[static_cast<size_t>(i)] = static_cast<uint8_t>(w);
    }
    plat_fuente_t *f = new plat_fuente_t;
    f->de_mapa = true;
    f->m_alto = p.alto;
    f->m_ascenso = p.ascenso;
    f->m_bytes = p.bytes_fila;
    f->primero = p.primero;
    f->ultimo = p.ultimo;
    f->defecto = p.defecto;
    f->m_anchos = anchos;
    f->m_bits.assign(p.bits, p.bits + size_t(n) * size_t(p.alto) * size_t(p.bytes_fila));

    memset(&f->lf, 0, sizeof f->lf);
    f->lf.alto = p.alto;
    f->lf.peso = p.peso;
    f->lf.cursiva = p.cursiva;
    f->lf.subrayado = p.subrayado;
    f->lf.tachado = p.tachado;
    memcpy(f->lf.cara, p.cara, sizeof f->lf.cara);
    f->lf.cara[sizeof f->lf.cara - 1] = '\0';
    // Must follow both de_mapa, which selects rounding to quarter turns, and the clearing of lf,
    // into which it writes the angle.
    pon_giro(f, p.escape);

    plat_metricas_t &m = f->met;
    memset(&m, 0, sizeof m);
    m.alto = p.alto;
    m.ascenso = p.ascenso;
    m.descenso = p.alto - p.ascenso;
    m.interlineado_externo = std::max<int32_t>(0, p.interlineado_externo);
    int64_t suma = 0;
    int maximo = 0;
    bool iguales = true;
    for (uint8_t w : anchos) {
        suma += w;
        maximo = std::max<int>(maximo, w);
        // Pitch is judged by the widths themselves, so a table whose widths are all equal also
        // counts as fixed.
        iguales = iguales && w == anchos[0];
    }
    // Adding half of n before dividing rounds to the nearest: widths 5, 7 and 8 give (20 + 1) / 3
    // = 7.
    m.ancho_medio = static_cast<int32_t>((suma + n / 2) / n);
    m.ancho_maximo = maximo;
    m.peso = static_cast<int16_t>(p.peso ? p.peso : int16_t(PLAT_PESO_NORMAL));
    m.cursiva = p.cursiva ? CIERTO : FALSO;
    m.subrayado = p.subrayado ? CIERTO : FALSO;
    m.tachado = p.tachado ? CIERTO : FALSO;
    m.paso_fijo = iguales ? CIERTO : FALSO;
    m.de_mapa = CIERTO;
    m.primer_caracter = p.primero;
    m.ultimo_caracter = p.ultimo;
    m.caracter_defecto = p.defecto;
    // The underline leaves one free row below the baseline when the descent has at least two rows,
    // and otherwise sits directly under it. The strike-out is at least one row above the baseline:
    // an ascent of 12 puts it at -4.
    f->sub_pos = std::min(1, std::max(0, m.descenso - 1));
    f->tach_pos = -std::max(1, m.ascenso / 3);
    return f;
}

// A context keeps only a pointer to its font, so the font must be taken out of any context before
// this call. The bytes of the face file stay cached for other fonts.
void plat_fuente_libera(plat_fuente_t *f)
{
    if (f == nullptr) return;
    if (f->cara != nullptr) FT_Done_Face(f->cara);
    delete f;
}

// The font used by contexts that have none. It is made on the first call, kept for the whole run
// and must not be released by callers. If it cannot be made the result is NULL from then on, with
// no second attempt.
const plat_fuente_t *plat_fuente_defecto(void)
{
    static plat_fuente_t *s_defecto = nullptr;
    static bool s_probado = false;
    if (!s_probado) {
        s_probado = true;
        plat_fuente_logica_t lf;
        memset(&lf, 0, sizeof lf);
        // A cell of 16 rows. The name leads to bold Sans, unless a raster family called "System"
        // is already installed at the first call.
        lf.alto = 16;
        strcpy(lf.cara, "System");
        s_defecto = plat_fuente_crea(&lf);
    }
    return s_defecto;
}

// Gives what the font was made with, which for a raster member is the member's own height and
// weight rather than those asked for. Without a font the description is zeroed.
void plat_fuente_descripcion(const plat_fuente_t *f, plat_fuente_logica_t *lf)
{
    if (lf == nullptr) return;
    if (f == nullptr) {
        memset(lf, 0, sizeof *lf);
        return;
    }
    *lf = f->lf;
}

// The text belongs to the font and may not be used after the font is released.
const char *plat_fuente_fichero(const plat_fuente_t *f)
{
    return f ? f->fichero.c_str() : "";
}

void plat_fuente_metricas(const plat_fuente_t *f, plat_metricas_t *m)
{
    if (m == nullptr) return;
    if (f == nullptr) memset(m, 0, sizeof *m);
    else *m = f->met;
}

// ---- glyphs ----

// Copies a rendered FreeType bitmap into coverage form.
static void copia_mapa(const FT_Bitmap &bm, glifo_t *g)
{
    g->ancho = static_cast<int32_t>(bm.width);
    g->alto = static_cast<int32_t>(bm.rows);
    // Zero-sized bitmaps, such as that of a space, leave cob empty, which dibuja takes as nothing
    // to draw.
    g->cob.assign(size_t(g->ancho) * size_t(g->alto), 0);
    for (int32_t r = 0; r < g->alto; r++) {
        // A negative pitch means the rows are stored bottom up, so of 10 rows the top one, r = 0,
        // is read from row 9 of the buffer.
        const unsigned char *fila = bm.pitch >= 0 ? bm.buffer + int64_t(r) * bm.pitch
                                                  : bm.buffer + int64_t(g->alto - 1 - r) * (-bm.pitch);
        for (int32_t c = 0; c < g->ancho; c++) {
            uint8_t v;
            // One-bit bitmaps pack eight pixels in a byte, leftmost in the high bit: column 10 is
            // bit 5 of byte 1. The bit is widened to 0 or 255 so that both modes share one form.
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO) v = ((fila[c >> 3] >> (7 - (c & 7))) & 1) ? 255 : 0;
            else v = fila[c];
            g->cob[size_t(r) * size_t(g->ancho) + size_t(c)] = v;
        }
    }
}

// Renders one character of an outline font. The glyph is loaded upright for its advance and, if
// the font is turned, loaded again with the rotation before rendering. A character the face lacks
// gets index 0, the face's own missing-glyph picture.
static glifo_t glifo_de_cara(const plat_fuente_t *f, uint32_t cp)
{
    glifo_t g;
    FT_Face cara = f->cara;
    FT_UInt indice = FT_Get_Char_Index(cara, cp);
    FT_Int32 carga = FT_LOAD_NO_BITMAP | (f->suavizado ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    FT_Render_Mode modo = f->suavizado ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    // The transform belongs to the face and lasts from one load to the next, so it is cleared
    // before the advance is read.
    FT_Set_Transform(cara, nullptr, nullptr);
    if (FT_Load_Glyph(cara, indice, carga) != 0) {
        // The text keeps a plausible width even when a glyph cannot be loaded; it leaves a gap of
        // average size.
        g.avance = f->met.ancho_medio;
        return g;
    }
    // The advance is in 64ths of a pixel and is rounded to whole pixels: 500 gives (500 + 32) >> 6
    // = 8.
    g.avance = static_cast<int32_t>((cara->glyph->advance.x + 32) >> 6);
    if (f->girada) {
        FT_Matrix giro;
        // A counterclockwise rotation with y up, in 16.16 fixed point, where 65536 is 1.
        giro.xx = static_cast<FT_Fixed>(std::lround(f->coseno * 65536.0));
        giro.xy = static_cast<FT_Fixed>(std::lround(-f->seno * 65536.0));
        giro.yx = static_cast<FT_Fixed>(std::lround(f->seno * 65536.0));
        giro.yy = static_cast<FT_Fixed>(std::lround(f->coseno * 65536.0));
        FT_Set_Transform(cara, &giro, nullptr);
        FT_Error e = FT_Load_Glyph(cara, indice, carga);
        // Cleared before the error is looked at, so that a failed load does not leave the face
        // turned. The advance found earlier is still returned.
        FT_Set_Transform(cara, nullptr, nullptr);
        if (e != 0) return g;
    }
    if (FT_Render_Glyph(cara->glyph, modo) != 0) return g;
    copia_mapa(cara->glyph->bitmap, &g);
    g.izq = cara->glyph->bitmap_left;
    g.arriba = cara->glyph->bitmap_top;
    return g;
}

static glifo_t glifo_de_mapa(const plat_fuente_t *f, uint32_t c)
{
    // Codes outside the table show the default glyph, and the subtraction below can then not go
    // under zero.
    if (c < f->primero || c > f->ultimo) c = f->defecto;
    size_t i = c - f->primero;
    glifo_t g;
    g.ancho = f->m_anchos[i];
    g.alto = f->m_alto;
    g.izq = 0;
    // Bitmap glyphs all have the full cell height, so their top row lies the whole ascent above
    // the baseline.
    g.arriba = f->m_ascenso;
    g.avance = g.ancho;
    g.cob.assign(size_t(g.ancho) * size_t(g.alto), 0);
    // Start of the glyph's rows: with primero 32, 16 rows and 1 byte a row, code 65 is glyph 33
    // and begins at byte 528.
    const uint8_t *base = f->m_bits.data() + i * size_t(f->m_alto) * size_t(f->m_bytes);
    for (int32_t r = 0; r < g.alto; r++)
        for (int32_t x = 0; x < g.ancho; x++)
            if ((base[size_t(r) * size_t(f->m_bytes) + size_t(x >> 3)] >> (7 - (x & 7))) & 1)
                g.cob[size_t(r) * size_t(g.ancho) + size_t(x)] = 255;
    return g;
}

// Returns the glyph, rendering it the first time. Failed renderings are cached too and not
// repeated. The reference holds until the font is released, since an unordered_map does not move
// its elements when it grows.
static const glifo_t &glifo(const plat_fuente_t *f, uint32_t codigo)
{
    auto it = f->glifos.find(codigo);
    if (it != f->glifos.end()) return it->second;
    glifo_t g = f->de_mapa ? glifo_de_mapa(f, codigo) : glifo_de_cara(f, codigo);
    return f->glifos.emplace(codigo, std::move(g)).first->second;
}

// Character codes of a text: Unicode through the ANSI page for outline
// fonts, the bytes themselves for bitmap fonts.
static std::vector<uint32_t> codigos(const plat_fuente_t *f, const char *texto, int n)
{
    // Built on the first call for the 256 byte values and shared by the outline fonts; the flag
    // has no lock around it.
    static uint32_t s_ansi[256];
    static bool s_tabla = false;
    if (!s_tabla) {
        for (int b = 0; b < 256; b++) {
            char de[2] = {static_cast<char>(b), 0}, a[8];
            plat_ansi_a_utf8(de, a, sizeof a);
            const unsigned char *u = reinterpret_cast<const unsigned char *>(a);
            // The first byte of the UTF-8 form tells its length, and the bytes after it add six
            // bits apiece: E2 82 AC gives 0x20AC. Below 0xC0 the byte is taken as it is.
            uint32_t cp = u[0];
            if (u[0] >= 0xF0) cp = ((u[0] & 0x07u) << 18) | ((u[1] & 0x3Fu) << 12) | ((u[2] & 0x3Fu) << 6) | (u[3] & 0x3Fu);
            else if (u[0] >= 0xE0) cp = ((u[0] & 0x0Fu) << 12) | ((u[1] & 0x3Fu) << 6) | (u[2] & 0x3Fu);
            else if (u[0] >= 0xC0) cp = ((u[0] & 0x1Fu) << 6) | (u[1] & 0x3Fu);
            s_ansi[b] = cp;
        }
        // Byte 0 ends the one-character text passed to the conversion, so its code is set by hand.
        s_ansi[0] = 0;
        s_tabla = true;
    }
    std::vector<uint32_t> r;
    if (texto == nullptr) return r;
    // A negative n means up to the closing zero; otherwise exactly n bytes are taken, zeros among
    // them included.
    size_t largo = n < 0 ? strlen(texto) : static_cast<size_t>(n);
    r.reserve(largo);
    for (size_t i = 0; i < largo; i++) {
        unsigned char b = static_cast<unsigned char>(texto[i]);
        r.push_back(f->de_mapa ? b : s_ansi[b]);
    }
    return r;
}

// Adds the same whole-pixel advances by which dibuja moves its pen, so a measured width matches
// the drawn one. No kerning is applied. Measuring already renders glyphs that are not yet cached.
static int64_t ancho_codigos(const plat_fuente_t *f, const std::vector<uint32_t> &cs)
{
    int64_t w = 0;
    for (uint32_t c : cs) w += glifo(f, c).avance;
    return w;
}

// ---- the context's font and alignment ----

const plat_fuente_t *plat_dc_pon_fuente(plat_dc_t *dc, const plat_fuente_t *f)
{
    if (dc == nullptr) return nullptr;
    // Yields the default font when none was set, so the returned value can later be passed back to
    // restore the state. Passing NULL as f returns the context to the default font.
    const plat_fuente_t *antes = plat_dc_fuente(dc);
    dc->fuente = f;
    return antes;
}

const plat_fuente_t *plat_dc_fuente(const plat_dc_t *dc)
{
    if (dc != nullptr && dc->fuente != nullptr) return dc->fuente;
    return plat_fuente_defecto();
}

unsigned plat_dc_pon_alineacion(plat_dc_t *dc, unsigned alineacion)
{
    if (dc == nullptr) return 0;
    unsigned antes = dc->alineacion;
    // Only the five low bits are kept; dibuja reads the horizontal choice with the mask 6 and the
    // vertical one with 24.
    dc->alineacion = static_cast<uint16_t>(alineacion & 0x1F);
    return antes;
}

unsigned plat_dc_alineacion(const plat_dc_t *dc)
{
    return dc ? dc->alineacion : 0;
}

// ---- drawing ----

struct marco_t {
    // A pixel's centre lies half a unit from its corner, so a reference pixel in column 10 gives
    // ox = 10.5.
    double ox, oy;     // centre of the reference pixel, device coordinates
    double c, s;       // along = (c, -s), down = (s, c)
};

static int64_t redondea(double v)
{
    // Halves go upwards on both sides of zero (-0.5 gives 0, -1.5 gives -1). lround would send
    // them away from zero and make the steps around it uneven.
    return static_cast<int64_t>(std::floor(v + 0.5));
}

// Screen pixel of frame pixel (a, d).
static void pixel_marco(const marco_t &m, double a, double d, int64_t *x, int64_t *y)
{
    *x = redondea(m.ox - 0.5 + a * m.c + d * m.s);
    *y = redondea(m.oy - 0.5 - a * m.s + d * m.c);
}

// Fills frame pixels a0 <= a < a1, d0 <= d < d1.
static void banda(plat_dc_t *dc, const pintura_t &p, const marco_t &m, int64_t a0, int64_t a1, int64_t d0, int64_t d1)
{
    // An empty or reversed band, such as the background of a text of width 0, draws nothing.
    if (a0 >= a1 || d0 >= d1) return;
    int64_t xs[4], ys[4];
    const double as[4] = {double(a0), double(a1), double(a1), double(a0)}, ds[4] = {double(d0), double(d0), double(d1), double(d1)};
    for (int i = 0; i < 4; i++) {
        // Frame coordinates name pixel centres, so the edges lie half a pixel before them.
        // Unrotated with ox = 10.5, a0 = 0 and a1 = 5 give edges 10 and 15, that is, columns 10 to
        // 14.
        xs[i] = redondea(m.ox + (as[i] - 0.5) * m.c + (ds[i] - 0.5) * m.s);
        ys[i] = redondea(m.oy - (as[i] - 0.5) * m.s + (ds[i] - 0.5) * m.c);
    }
    dib_poligono_dispositivo(dc, p, xs, ys, 4, PLAT_ALTERNATE);
}

// Inks one pixel of a glyph with coverage a.
static void tinta(plat_dc_t *dc, int64_t x, int64_t y, uint8_t a, uint32_t valor, plat_color_t color, bool mezcla)
{
    // The pixel must lie in one of the visible rectangles before its address is formed; this test
    // also keeps the write within the drawable area.
    const auto &v = dib_visibles(dc);
    bool ve = false;
    for (const plat_rect_t &r : v)
        if (x >= r.izq && x < r.der && y >= r.arr && y < r.abj) {
            ve = true;
            break;
        }
    if (!ve) return;
    uint32_t *px = dc->imagen->pixeles + y * dc->imagen->ancho + x;
    dib_toca(dc, x, y, x + 1, y + 1);
    if (mezcla) {
        if (a == 0) return;
        uint32_t d = *px;
        auto canal = [&](int sh) {
            int dv = (d >> sh) & 0xFF, cv = (color >> sh) & 0xFF;
            return static_cast<uint32_t>(dv + ((cv - dv) * a + 127) / 255) << sh;
        };
        *px = canal(16) | canal(8) | canal(0);
        return;
    }
    // Without blending there is only ink or no ink, and half coverage is the border. It matters
    // for a smoothed font on an image that is not 32 bits deep, as other glyphs hold just 0 and
    // 255.
    if (a >= 128) *px = valor;
}

// One hook for the whole program, not one for each context; NULL means none. It is called after a
// text is drawn, and only if its box has a visible part.
static plat_gancho_texto_t s_gancho_texto = nullptr;

// The box of frame pixels 0 <= a < w, -ascent <= d < descent on the image,
// cut to the context's visible box; empty when nothing of it is visible.
static plat_rect_t caja_marco(plat_dc_t *dc, const marco_t &m, int64_t w, const plat_metricas_t &met)
{
    // The four corners of the cell are placed on the image and the smallest upright box around
    // them is taken, so a slanted text gets a box larger than itself. The + 1 makes the right and
    // bottom edges exclusive.
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    for (double a : {0.0, double(w)})
        for (double d : {double(-met.ascenso), double(met.descenso)}) {
            int64_t x, y;
            pixel_marco(m, a, d, &x, &y);
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
        }
    // Both edges are clamped to the visible box, so a text lying wholly to one side ends up with
    // equal edges and becomes the empty box. dibuja brings caja_visible up to date before calling.
    const plat_rect_t &v = dc->caja_visible;
    plat_rect_t r = {int32_t(std::clamp<int64_t>(x0, v.izq, v.der)), int32_t(std::clamp<int64_t>(y0, v.arr, v.abj)),
                     int32_t(std::clamp<int64_t>(x1, v.izq, v.der)), int32_t(std::clamp<int64_t>(y1, v.arr, v.abj))};
    if (r.der <= r.izq || r.abj <= r.arr) r = {0, 0, 0, 0};
    return r;
}

// Draws the codes with the reference pixel at device (rx, ry) and the
// font's alignment bits given; returns the width.  With caja, the box the
// text may have inked (see caja_marco) goes there.
static int64_t dibuja(plat_dc_t *dc, const plat_fuente_t *f, const std::vector<uint32_t> &cs, int64_t rx, int64_t ry,
                      unsigned alineacion, plat_rect_t *caja = nullptr)
{
    // The width is needed before anything is placed, since right and centre alignment count back
    // from it. A context without an image still gets the width, so the current position can
    // advance.
    int64_t w = ancho_codigos(f, cs);
    if (dc->imagen == nullptr) return w;
    const plat_metricas_t &met = f->met;
    int64_t a_ref = 0, d_ref = 0;   // frame position of the reference point
    switch (alineacion & 6) {
    case PLAT_TA_RIGHT: a_ref = w; break;
    case PLAT_TA_CENTER: a_ref = w / 2; break;
    default: break;
    }
    switch (alineacion & 24) {
    case PLAT_TA_BOTTOM: d_ref = met.descenso; break;
    case PLAT_TA_BASELINE: d_ref = 0; break;
    default: d_ref = -met.ascenso; break;   // top
    }
    // The origin is found by going back from the reference point along both axes. Unrotated and
    // right-aligned, a width of 40 at rx = 100 gives ox = 60.5, so the text fills columns 60 to
    // 99.
    marco_t m = {0, 0, f->coseno, f->seno};
    // Origin on the baseline at the start of the text.
    m.ox = double(rx) + 0.5 - double(a_ref) * m.c - double(d_ref) * m.s;
    m.oy = double(ry) + 0.5 + double(a_ref) * m.s - double(d_ref) * m.c;

    // The background covers the whole cell and must come before the glyphs, which are inked or
    // blended over it.
    if (dc->modo_fondo == PLAT_OPAQUE) {
        pintura_t fondo = dib_pintura_solida(dc, dib_valor(dc, dc->color_fondo), PLAT_R2_COPYPEN);
        banda(dc, fondo, m, 0, w, -met.ascenso, met.descenso);
    }
    // Called here for its effect on the context, before caja_visible is read by caja_marco and by
    // the loop.
    dib_visibles(dc);
    if (caja != nullptr) *caja = caja_marco(dc, m, w, met);
    const plat_rect_t &visible = dc->caja_visible;
    bool mezcla = f->suavizado && dc->imagen->bits == 32;
    uint32_t valor = dib_valor(dc, dc->color_texto);
    int64_t pluma = 0;
    for (uint32_t c : cs) {
        const glifo_t &g = glifo(f, c);
        int64_t px, py;
        // The position comes from the total advance, not from the previous rounded pixel, so
        // rounding errors do not add up along a slanted text.
        pixel_marco(m, double(pluma), 0, &px, &py);
        // The pen moves before the skips below, so blank and hidden glyphs keep their room.
        pluma += g.avance;
        if (g.cob.empty()) continue;
        // Skip glyphs whose box misses the visible area (their size bounds them).
        int64_t radio = int64_t(g.ancho) + g.alto + std::abs(g.izq) + std::abs(g.arriba) + 2;
        if (px + radio < visible.izq || px - radio >= visible.der || py + radio < visible.arr || py - radio >= visible.abj)
            continue;
        // FreeType has already turned the maps of outline fonts, so they are copied straight at
        // any angle; only turned bitmap fonts need the pixel-by-pixel way below.
        if (!(f->de_mapa && f->cuarto != 0)) {
            // an upright glyph wholly inside one visible rectangle is written
            // without a visibility test a pixel
            int64_t x0 = px + g.izq, y0 = py - g.arriba;
            const plat_rect_t *dentro = nullptr;
            for (const plat_rect_t &r : dib_visibles(dc))
                if (x0 >= r.izq && x0 + g.ancho <= r.der && y0 >= r.arr && y0 + g.alto <= r.abj) {
                    dentro = &r;
                    break;
                }
            if (dentro != nullptr) {
                // Reported once for the whole glyph, where tinta reports pixel by pixel.
                dib_toca(dc, x0, y0, x0 + g.ancho, y0 + g.alto);
                for (int32_t v = 0; v < g.alto; v++) {
                    uint32_t *fila = dc->imagen->pixeles + (y0 + v) * dc->imagen->ancho + x0;
                    const uint8_t *cob = &g.cob[size_t(v) * size_t(g.ancho)];
                    for (int32_t u = 0; u < g.ancho; u++) {
                        uint8_t a = cob[u];
                        if (a == 0) continue;
                        if (mezcla) {
                            uint32_t d = fila[u];
                            auto canal = [&](int sh) {
                                int dv = (d >> sh) & 0xFF, cv = (dc->color_texto >> sh) & 0xFF;
                                return static_cast<uint32_t>(dv + ((cv - dv) * a + 127) / 255) << sh;
                            };
                            fila[u] = canal(16) | canal(8) | canal(0);
                        } else if (a >= 128) {
                            fila[u] = valor;
                        }
                    }
                }
                continue;
            }
        }
        // The slower way, for glyphs cut by a border, spread over several visible rectangles, or
        // belonging to a turned bitmap font; tinta tests each inked pixel.
        for (int32_t v = 0; v < g.alto; v++)
            for (int32_t u = 0; u < g.ancho; u++) {
                uint8_t a = g.cob[size_t(v) * size_t(g.ancho) + size_t(u)];
                if (a == 0) continue;
                int64_t x, y;
                if (f->de_mapa && f->cuarto != 0) {
                    int64_t gx = g.izq + u, gy = v - g.arriba;   // frame offsets from the pen
                    switch (f->cuarto) {
                    // At one quarter the text runs upwards: from the pen at (50, 50), an offset of
                    // 3 along and 10 above the baseline (gy = -10) lands on (40, 47).
                    case 1: x = px + gy; y = py - gx; break;
                    case 2: x = px - gx; y = py - gy; break;
                    default: x = px - gy; y = py + gx; break;
                    }
                } else {
                    x = px + g.izq + u;
                    y = py - g.arriba + v;
                }
                tinta(dc, x, y, a, valor, dc->color_texto, mezcla);
            }
    }
    // The lines come last and so cross over the glyphs. They span the full width, spaces included,
    // and turn with the text like the background does.
    pintura_t linea = dib_pintura_solida(dc, valor, PLAT_R2_COPYPEN);
    if (met.subrayado) banda(dc, linea, m, 0, w, f->sub_pos, f->sub_pos + f->sub_grosor);
    if (met.tachado) banda(dc, linea, m, 0, w, f->tach_pos, f->tach_pos + f->tach_grosor);
    return w;
}

void plat_dc_texto(plat_dc_t *dc, int32_t x, int32_t y, const char *texto, int n)
{
    // plat_dc_fuente accepts a NULL context, so the lookup may precede the check below.
    const plat_fuente_t *f = plat_dc_fuente(dc);
    if (dc == nullptr || f == nullptr || texto == nullptr) return;
    std::vector<uint32_t> cs = codigos(f, texto, n);
    // With PLAT_TA_UPDATECP the x and y given are ignored; the text starts at the context's
    // current position and moves it afterwards.
    bool actual = (dc->alineacion & PLAT_TA_UPDATECP) != 0;
    int32_t lx = actual ? dc->pos_x : x, ly = actual ? dc->pos_y : y;
    plat_rect_t caja = {0, 0, 0, 0};
    int64_t w = dibuja(dc, f, cs, int64_t(lx) + dc->org_x, int64_t(ly) + dc->org_y, dc->alineacion, &caja);
    // The hook receives the caller's text and n unchanged, so n may be negative for a
    // zero-terminated text.
    if (s_gancho_texto != nullptr && dc->imagen != nullptr && caja.der > caja.izq) s_gancho_texto(dc, texto, n, &caja);
    if (actual) {
        // The position moves to where a following text would join: forwards when left-aligned,
        // backwards when right-aligned, and not at all when centred.
        int sentido = (dc->alineacion & 6) == PLAT_TA_RIGHT ? -1 : (dc->alineacion & 6) == PLAT_TA_CENTER ? 0 : 1;
        auto acota = [](double v) { return int32_t(std::clamp<double>(std::floor(v + 0.5), INT32_MIN, INT32_MAX)); };
        dc->pos_x = acota(double(dc->pos_x) + sentido * double(w) * f->coseno);
        // Subtracted because rows grow downwards: a left-aligned text of width 40 at 90 degrees
        // moves the position 40 rows up.
        dc->pos_y = acota(double(dc->pos_y) - sentido * double(w) * f->seno);
    }
}

// Size of the text as one line, measured along the text whatever the font's angle. The height is
// the font's cell height, even for an empty text. Without a font or a text both sizes are 0 and
// the result is FALSO.
BOOL plat_dc_tamanyo_texto(const plat_dc_t *dc, const char *texto, int n, int32_t *ancho, int32_t *alto)
{
    const plat_fuente_t *f = plat_dc_fuente(dc);
    int64_t w = 0;
    int32_t h = 0;
    if (f != nullptr && texto != nullptr) {
        w = ancho_codigos(f, codigos(f, texto, n));
        h = f->met.alto;
    }
    if (ancho != nullptr) *ancho = static_cast<int32_t>(std::min<int64_t>(w, INT32_MAX));
    if (alto != nullptr) *alto = h;
    return (f != nullptr && texto != nullptr) ? CIERTO : FALSO;
}

void plat_dc_metricas(const plat_dc_t *dc, plat_metricas_t *m)
{
    plat_fuente_metricas(plat_dc_fuente(dc), m);
}

// Draws the text as a single line placed within r; line ends are not interpreted. Returns the line
// height, or 0 when an argument or the font is missing.
int32_t plat_dc_texto_rect(plat_dc_t *dc, const char *texto, int n, plat_rect_t *r, unsigned formato)
{
    const plat_fuente_t *f = plat_dc_fuente(dc);
    if (dc == nullptr || f == nullptr || texto == nullptr || r == nullptr) return 0;
    std::vector<uint32_t> cs = codigos(f, texto, n);
    int64_t w = ancho_codigos(f, cs);
    int64_t h = f->met.alto;
    // Only measures: the right and bottom edges are moved to fit the text from its top-left
    // corner, and nothing is drawn or shortened.
    if (formato & PLAT_DT_CALCRECT) {
        r->der = static_cast<int32_t>(std::clamp<int64_t>(int64_t(r->izq) + w, INT32_MIN, INT32_MAX));
        r->abj = static_cast<int32_t>(std::clamp<int64_t>(int64_t(r->arr) + h, INT32_MIN, INT32_MAX));
        return static_cast<int32_t>(h);
    }
    int64_t ancho_r = int64_t(r->der) - r->izq, alto_r = int64_t(r->abj) - r->arr;
    if ((formato & PLAT_DT_END_ELLIPSIS) && w > ancho_r) {
        // The longest beginning that leaves room for the three points.
        std::vector<uint32_t> puntos = codigos(f, "...", 3);
        // With 50 pixels of room, points 9 wide and glyphs 8 wide, five glyphs fit (40 + 9 = 49)
        // and a sixth does not. If not even the points fit, they alone remain.
        int64_t wp = ancho_codigos(f, puntos), suma = 0;
        size_t k = 0;
        while (k < cs.size() && suma + glifo(f, cs[k]).avance + wp <= ancho_r) suma += glifo(f, cs[k++]).avance;
        cs.resize(k);
        cs.insert(cs.end(), puntos.begin(), puntos.end());
        w = suma + wp;
    }
    // A text wider than the rectangle gets a negative offset when centred or right-aligned and
    // starts left of it; the clip then cuts it unless PLAT_DT_NOCLIP is given.
    int64_t x = r->izq, y = r->arr;
    if (formato & PLAT_DT_RIGHT) x = int64_t(r->der) - w;
    else if (formato & PLAT_DT_CENTER) x = r->izq + (ancho_r - w) / 2;
    if (formato & PLAT_DT_BOTTOM) y = int64_t(r->abj) - h;
    else if (formato & PLAT_DT_VCENTER) y = r->arr + (alto_r - h) / 2;

    plat_region_t *guardado = nullptr;
    bool recorta = !(formato & PLAT_DT_NOCLIP);
    if (recorta) {
        // The clip is copied because the next line narrows the one in the context. NULL records
        // that there was none, and is handed back as such afterwards.
        guardado = dc->clip ? plat_region_copia(dc->clip) : nullptr;
        plat_dc_interseca_clip(dc, r);
    }
    plat_rect_t caja = {0, 0, 0, 0};
    // The placement is already worked out, so left and top alignment are passed in place of the
    // context's own, and the current position is not moved.
    dibuja(dc, f, cs, x + dc->org_x, y + dc->org_y, PLAT_TA_LEFT | PLAT_TA_TOP, &caja);
    if (recorta) {
        // The caller's clip is put back before the hook runs, so the hook does not see the
        // narrowed one.
        plat_dc_pon_clip(dc, guardado);
        plat_region_libera(guardado);
    }
    // The hook gets the full text as passed in, even when the drawn one was shortened with points.
    if (s_gancho_texto != nullptr && dc->imagen != nullptr && caja.der > caja.izq) s_gancho_texto(dc, texto, n, &caja);
    return static_cast<int32_t>(h);
}

// Returns the hook it replaces, so that a caller can call it in turn or put it back later; NULL
// removes the hook.
plat_gancho_texto_t plat_dc_pon_gancho_texto(plat_gancho_texto_t gancho)
{
    plat_gancho_texto_t antes = s_gancho_texto;
    s_gancho_texto = gancho;
    return antes;
}
