// velkbib DRIVE CODE - writes the hollow-core library of a concrete code
// into the suite's drive held in DRIVE (the build's `unidad`): the folder
// \usr\VELK\ALVEOPLA.nCC with FABRICAN.FAB and two manufacturers, NORTE
// (AN20, AN25) and LEVANTE (AL20, AL26, AL30), all 1200 mm wide, each with
// the bending tables of two ribs and of two top meshes.
// velkbib DRIVE TFO - writes the one-way floor types of the library
// \usr\VELK\BRALDEN: VT2005, VT2505 and VT3005 (ribs 12 cm every 70 cm,
// depths 20, 25 and 30 with a 5 cm topping), each with three joists.
// velkbib DRIVE CAS - writes the dome R8025 of the waffle library
// \usr\VELK\RETICULA\DATOS (removable, 80 x 80, depth 25 with a 5 cm
// topping), beside the domes data/reticula installs as they stand.
// velkbib DRIVE CMB SOURCE - writes the combination group file of a
// hypothesis set, \usr\VELK\BRALDEN\COMBS\<key>.CMB, from its source
// data/combinaciones/<key>.txt (format in data/combinaciones/LEEME.txt):
// the groups with the uses they serve under each code, the combinations and
// the favourable/unfavourable coefficient of every hypothesis.
// velkbib DRIVE PRF SOURCE - writes the profile library <base>.prf of
// \usr\velk\config from its source data/perfiles/<base>.txt (format in
// data/perfiles/LEEME.txt) with the library's own writer: every profile
// built from its dimensions, its properties computed from them.
// The values are plausible figures of our own, scaled with the depth.
// Every file is read back with the suite's reader.  Exit 0, or 4 after a
// message.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "acciones.h"
#include "alvfab.h"
#include "bibperf.h"
#include "creaperf.h"
#include "defperf.h"
#include "errperf.h"
#include "serperf.h"
#include "alveopla.h"
#include "caseton.h"
#include "combinac.h"
#include "mcaedit.h"
#include "tipforja.h"
#include "velkio.h"
#include "velkdir.h"
#include "velknomb.h"
#include "velkstr.h"

namespace {

// Returns the failure code itself, so a caller can report and leave in one statement; main passes
// the value on as the exit status.
int falla(const std::string &m)
{
    fprintf(stderr, "velkbib: %s\n", m.c_str());
    return 4;
}

// A rib's bending values for a plate of depth h cm with topping t cm.
void nervio(tipo_nervio_t *n, const char *nombre, double h, double t, double factor)
{
    n->nombre = cad_duplica(nombre);
    // Depth in metres, topping included, drives the figures below: 25 + 5 cm gives 0.30. Moments
    // grow with its square, stiffnesses with its cube and shears in proportion.
    const double d = (h + t) / 100.0;   // m
    for (int k = 0; k < 3; k++) {
        flexion_positiva_o_negativa_t &f = n->flexion[k];
        // The three entries fall to 100, 80 and 60 % of the first. With h = 20, t = 0 and factor
        // 1: 9000 x 0.04 = 360, then 288 and 216.
        const double m = factor * 9000.0 * d * d * (k == 0 ? 1.0 : k == 1 ? 0.8 : 0.6);   // m.kp/m
        f.momento_ultimo_mKp = m;
        f.momento_fisuracion_mKp = 0.45 * m;
        f.rigidez_total_m2Mp = 2600.0 * d * d * d;
        f.rigidez_fisurada_m2Mp = 0.35 * f.rigidez_total_m2Mp;
        // Service moments are 62, 58 and 54 % of the ultimate one, so 360 gives 223.2, 208.8 and
        // 194.4. They stay above the cracking moment (45 %) and below the ultimate.
        for (int e = 0; e < 3; e++) f.momento_servicio_mKp[e] = m * (0.62 - 0.04 * e);
        // Shear depends on neither k nor factor, so both ribs of a plate get the same pair: 2800
        // and 2500 for a depth of 0.20 m.
        f.cortante_ultimo_Kp[0] = 14000.0 * d;
        f.cortante_ultimo_Kp[1] = 12500.0 * d;
    }
}

void negativa(flexion_negativa_t *f, uint16_t indice, uint16_t separacion, double h, double t)
{
    const double d = (h + t) / 100.0;
    // Both diameter positions take the same index, which also enters the moment below as 1 +
    // indice.
    f->indice_diametro[0] = f->indice_diametro[1] = indice;
    f->separacion_mm = separacion;
    // Capacity is inverse to the spacing, with 200 mm as the reference. For d = 0.30 and index 2,
    // a spacing of 200 gives 3780 and one of 150 gives 3780 x 200 / 150 = 5040.
    f->momento_ultimo_tipo_mKp = 4200.0 * d * (1 + indice) * 200.0 / separacion;
    f->momento_ultimo_maciza_mKp = 1.25 * f->momento_ultimo_tipo_mKp;
    f->momento_fisuracion_mKp = 0.4 * f->momento_ultimo_tipo_mKp;
    f->rigidez_total_m2Mp = 2300.0 * d * d * d;
    f->rigidez_fisurada_m2Mp = 0.3 * f->rigidez_total_m2Mp;
    f->cortante_ultimo_Kp[0] = 15000.0 * d;
    f->cortante_ultimo_Kp[1] = 13000.0 * d;
}

// Builds one plate in memory, saves it under clave for manufacturer f and releases it again. canto
// is the depth without topping; capa is the topping and may be 0.
bool tipo(fabricante_t *f, const char *clave, const char *nombre, uint16_t canto, uint16_t capa, uint16_t norma)
{
    alveoplaca_t a{};
    alveopla_inicializa(&a);
    // The initialised record may already hold a name, so that one is released before the pointer
    // is overwritten.
    cad_libera(a.nombre);
    a.nombre = cad_duplica(nombre);
    a.normaHorm = norma;
    // The stored depth includes the topping (25 and 5 give 30), whereas nervio and negativa
    // receive the two parts and add them themselves.
    a.canto_total_cm = (uint16_t)(canto + capa);
    a.espesor_capa_compresion_cm = capa;
    a.anchos_placa_mm = 1200;
    a.anchos_minimo_placa_especial_mm = 300;
    // For 25 + 5: 0.012 x 25 + 0.025 x 5 = 0.425 t/m2, and dividing by 2.5 t/m3 gives 0.17 m3/m2
    // of concrete.
    a.peso_propio_Tm_m2 = 0.012 * canto + 0.025 * capa;   // t/m2
    a.volumen_hormigon_m3_m2 = a.peso_propio_Tm_m2 / 2.5;
    a.entrega_minima_cm = 8;
    a.entrega_maxima_cm = 12;
    a.entrega_lateral_cm = 5;
    // Has to come before the two fresh arrays are assigned: later it would release the new tables,
    // and the old ones would be lost.
    alveopla_libera_tablas(&a);
    a.tipos_placas = arr_CrearPunteros();
    a.flexiones_negativas = arr_CrearPunteros();
    const char *nervios[2] = {"4 cordones", "6 cordones"};
    for (int k = 0; k < 2; k++) {
        tipo_nervio_t *n = alveopla_crea_tipo_nervio();
        // The factor 1.4 of the second rib raises its moments only; stiffness and shear stay equal
        // to those of the first.
        nervio(n, nervios[k], canto, capa, k == 0 ? 1.0 : 1.4);
        arr_AnyadirPuntero(a.tipos_placas, n);
    }
    // Two meshes with the same diameter index: the closer spacing of 150 mm comes out with 4/3 of
    // the capacity of 200 mm.
    for (uint16_t s : {200, 150}) {
        flexion_negativa_t *fn = alveopla_crea_flexion_negativa();
        negativa(fn, 2, s, canto, capa);
        arr_AnyadirPuntero(a.flexiones_negativas, fn);
    }
    a.completa = CIERTO;
    a.editable = CIERTO;
    // The result is kept so that the plate's data are released whether or not the save succeeded.
    const bool bien = alveopla_graba(&a, f, clave, NULL);
    alveopla_libera_datos(&a);
    return bien;
}

// Adds a manufacturer to fabs and makes its folder under the library of that code. The returned
// pointer is also held by the list, so it is valid only until the list is released. Call it before
// saving the manufacturer's plates.
fabricante_t *fabricante(array_t *fabs, const char *nombre, const char *carpeta, uint16_t norma)
{
    fabricante_t *f = alveopla_crea_fabricante();
    f->nombre = cad_duplica(nombre);
    f->directorio = cad_duplica(carpeta);
    arr_AnyadirPuntero(fabs, f);
    char *b = alveopla_carpeta_biblioteca(norma);
    char *r = cad_formato("%s\\%s", b, carpeta);
    vdir_crea_directorio_si_no_existe(r);
    cad_libera(r);
    cad_libera(b);
    return f;
}

// A one-way type of depth alto cm with a 5 cm topping, its joists' single,
// double and triple capacities growing with the depth.
bool forjado(const char *nombre, int alto)
{
    tipforja_t t;
    tipforja_inicia(&t);
    snprintf(t.titulo, sizeof t.titulo, "Vigueta armada %d+5", alto);
    tipforja_pon_ancho(&t, 12);
    tipforja_pon_entre(&t, 70);
    // The type stores the total depth, so alto = 20 is kept as 25; the read-back check at the end
    // compares against the same sum.
    tipforja_pon_alto(&t, alto + 5);
    tipforja_pon_capa(&t, 5);
    tipforja_pon_mins(&t, 0, 12);
    for (int i = 0; i < 3; i++) {
        // The joist has to be added before its name and moments are set, since viguetas[i] is
        // filled in by index right after.
        if (!tipforja_anyade(&t)) return false;
        snprintf(t.viguetas[i].nombre, sizeof t.viguetas[i].nombre, "T-%d", i + 1);
        // For alto = 20 the three joists start at 2400, 3600 and 4800. The inner loop multiplies
        // by c, so T-3 gets 4800, 9600 and 14400 for single, double and triple.
        const int32_t base = (int32_t)(alto * 60 * (i + 2));
        for (int c = 1; c <= 3; c++)
            if (!tipforja_pon_momento(&t, i, c, base * c)) return false;
    }
    // Runs once the dimensions and joists are complete. A type that then fails the preparation
    // returns before any file is written.
    tipforja_consistencia(&t);
    if (!tipforja_prepara_grabacion(&t)) return false;
    char *ruta = cad_formato("\\USR\\VELK\\BRALDEN\\%s.tfo", nombre);
    bool bien = tipforja_graba(&t, ruta);
    tipforja_t leido;
    tipforja_inicia(&leido);
    // Reading is attempted only after a successful save, so a failed save and a file that does not
    // open both end in the same false result.
    FILE *f = bien ? lc_fopen_si_existe(ruta, "rb") : NULL;
    if (f != NULL) {
        tipforja_lee(f, &leido);
        lc_fclose(f);
    }
    cad_libera(ruta);
    // Samples the type rather than comparing it whole: joist count, total depth, topping and the
    // triple moment of the last joist. Joists are counted from 0 and c from 1 when setting, so c =
    // 3 is read as momento[2].
    return f != NULL && leido.NumViguetas == 3 && leido.alto == alto + 5 && leido.capa == 5 &&
           leido.viguetas[2].momento[2] == t.viguetas[2].momento[2];
}

int forjados(void)
{
    // Naming std::pair in the first entry fixes the element type and lets the others be plain
    // braces. The first failure ends the run; types already written stay on the drive.
    for (auto [nombre, alto] : {std::pair{"VT2005", 20}, {"VT2505", 25}, {"VT3005", 30}})
        if (!forjado(nombre, alto)) return falla(std::string("no se pudo escribir el forjado ") + nombre);
    return 0;
}

int casetones(void)
{
    caseton_t *c = cas_crea();
    cas_asigna_nombre("R8025", c);
    cas_asigna_descripcion("Recuperable 80x80, canto 25", c);
    cas_asigna_tipo('R', c);
    cas_asigna_igual_xy(1, c);
    cas_asigna_num_piezas(4, c);
    cas_asigna_capa_compresion(0.05, c);
    cas_asigna_canto(0.25, c);
    // Heights H1 to H4 and offsets V1 to V3, in metres, shared by both directions. The setters
    // number them from 1, hence the i + 1 below.
    const double h[4] = {0.10, 0.12, 0.14, 0.06}, v[3] = {0.15, 0.05, 0.0};
    for (char e : {'X', 'Y'}) {
        cas_asigna_ancho_nervio(0.12, e, c);
        cas_asigna_entreeje(0.80, e, c);
        for (int i = 0; i < 4; i++) cas_asigna_recup_h(h[i], i + 1, e, c);   // H1 to H4
        for (int i = 0; i < 3; i++) cas_asigna_recup_v(v[i], i + 1, e, c);   // V1 to V3
    }
    double macizo = 0, minimo = 0;
    cas_pesos(c, &macizo, &minimo);
    // Places the own weight a quarter of the way from the minimum to the solid weight: limits of
    // 0.2 and 0.6 would give 0.3. The volume on the next line reads this value back, so the order
    // matters.
    cas_asigna_peso_propio(minimo + 0.25 * (macizo - minimo), c);
    cas_asigna_volumen(cas_peso_propio(c) / 2.5, c);
    // The result is held so that the dome is released before either outcome is dealt with.
    const bool escrito = cas_graba_fichero(c, "R8025", CIERTO);
    cas_libera(c);
    if (!escrito) return falla("no se pudo escribir el caseton R8025");
    caseton_t *l = cas_lee_fichero("R8025", NULL, CIERTO);
    // The comparison of doubles is exact, so spacing and depth have to come back from the file
    // unchanged. The null test comes first and guards the calls after it.
    const bool bien = l != NULL && cas_tipo(l) == 'R' && cas_entreeje('X', l) == 0.80 && cas_canto(l) == 0.25;
    if (l != NULL) cas_libera(l);
    return bien ? 0 : falla("el caseton R8025 no se lee como se escribio");
}

// --- combination group files ---

struct comb_fuente_t {
    std::string nombre;
    // One pair per hypothesis, in the order of the key: favourable first, unfavourable second.
    std::vector<std::pair<double, double>> pares;
};
struct grupo_fuente_t {
    std::string nombre;
    // Codes stay counted from 1 as in the source; the calls to the combination modules subtract 1.
    std::vector<std::pair<int, int>> usos;   // (use, code 1..)
    std::vector<comb_fuente_t> combs;
};

// The uses a source names, with their values.
int uso_de(const std::string &n)
{
    static const std::pair<const char *, int> usos[] = {
        {"HORMIGON", CMB_HORMIGON}, {"CIMENTACE", CMB_CIMENTACE}, {"CIMENTACT", CMB_CIMENTACT},
        {"GENERICOS", CMB_GENERICOS}, {"DESPLAZAM", CMB_DESPLAZAM}, {"HORMVC", CMB_HORMVC},
        {"ACERO_LAM", CMB_ACERO_LAM}, {"ACERO_CON", CMB_ACERO_CON}};
    for (const auto &[nombre, valor] : usos)
        if (n == nombre) return valor;
    // No use has a negative value here as far as the caller is concerned: it takes -1 as an
    // unknown name. Matching is exact, capitals included.
    return -1;
}

// A quoted name at the start of s (moved past it); empty and FALSO when
// there is none.
bool nombre_entre_comillas(std::string &s, std::string &nombre)
{
    // Both strings change only on success. From ' "A 1" 1/1.35' the name is 'A 1' and s keeps '
    // 1/1.35'. A name cannot contain a quote, as the next one closes it.
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos || s[a] != '"') return false;
    const size_t b = s.find('"', a + 1);
    if (b == std::string::npos) return false;
    nombre = s.substr(a + 1, b - a - 1);
    s = s.substr(b + 1);
    return true;
}

// Works in three passes: parse the whole source into grupos, write the file, read it back. Because
// parsing ends first, a mistake in the source is reported before the combination file is created.
int combinaciones(const char *fuente)
{
    const std::string base = std::filesystem::path(fuente).stem().string();
    signed char clave[MCA_TAMTIPOSHP];
    // The file's base name is the key itself. Its length is tested first, so only a name of
    // exactly MCA_TAMTIPOSHP characters is converted.
    if (base.size() != MCA_TAMTIPOSHP || !mca_ClaveDeNombre(base.c_str(), clave))
        return falla(std::string(fuente) + ": el nombre no es la clave de un conjunto de hipotesis");
    // Fixes how many coefficient pairs a COMB line must carry.
    const int32_t nh = mca_NumHipotesis(clave);
    std::ifstream in(fuente);
    if (!in) return falla(std::string("no se puede leer ") + fuente);
    std::vector<grupo_fuente_t> grupos;
    std::string linea;
    for (int n = 1; std::getline(in, linea); n++) {
        const std::string donde = std::string(fuente) + ":" + std::to_string(n) + ": ";
        // A semicolon starts a comment wherever it stands, even between quotes, because the line
        // is cut before names are parsed.
        const size_t c = linea.find(';');
        if (c != std::string::npos) linea.resize(c);
        while (!linea.empty() && std::isspace((unsigned char)linea.back())) linea.pop_back();
        std::istringstream ls(linea);
        std::string orden;
        if (!(ls >> orden)) continue;
        // The rest is taken from the raw line instead of the stream, since extraction by words
        // would split a quoted name at its spaces.
        std::string resto = linea.substr(linea.find(orden) + orden.size());
        if (orden == "GRUPO") {
            grupo_fuente_t g;
            // Only blanks may follow the closing quote, so stray text after a group name is an
            // error.
            if (!nombre_entre_comillas(resto, g.nombre) || g.nombre.size() >= MCA_TAM_NOMBRE_GRUPO ||
                resto.find_first_not_of(" \t") != std::string::npos)
                return falla(donde + "GRUPO \"nombre\" (hasta 39 caracteres)");
            grupos.push_back(g);
        } else if (orden == "USO") {
            std::string u;
            ls >> u;
            const int uso = uso_de(u);
            if (grupos.empty() || uso < 0) return falla(donde + "USO <uso> <normas> dentro de un grupo");
            int norma, vistas = 0;
            while (ls >> norma) {
                // The highest code allowed depends on the use: hot-rolled and cold-formed steel
                // have their own limits, and the remaining uses share that of concrete.
                const int maximo = uso == CMB_ACERO_LAM ? NUMMAXNORMAS_ACEROLAM
                                   : uso == CMB_ACERO_CON ? NUMMAXNORMAS_ACEROCONF : NUMMAXNORMAS_HORM;
                if (norma < 1 || norma > maximo) return falla(donde + "norma fuera de 1.." + std::to_string(maximo));
                grupos.back().usos.push_back({uso, norma});
                vistas++;
            }
            // The loop stops at the end of the line or at something that is not a number. "1 2 z"
            // stops at z short of the end and is refused; a use without codes is caught by vistas.
            if (!ls.eof() || vistas == 0) return falla(donde + "USO <uso> <normas> (numeros)");
        } else if (orden == "COMB") {
            comb_fuente_t cb;
            if (grupos.empty() || !nombre_entre_comillas(resto, cb.nombre) || cb.nombre.size() >= MCA_TAM_NOMBRE_COMB)
                return falla(donde + "COMB \"nombre\" (hasta 29 caracteres) dentro de un grupo");
            std::istringstream ps(resto);
            std::string par;
            while (ps >> par) {
                const size_t barra = par.find('/');
                char *fin1 = nullptr, *fin2 = nullptr;
                // "1/1.35" splits into "1" and "1.35". Only the first slash divides, so "1/2/3"
                // leaves "2/3", which fails the full-number test.
                const std::string a = par.substr(0, barra), b = barra == std::string::npos ? "" : par.substr(barra + 1);
                const double x = std::strtod(a.c_str(), &fin1), y = std::strtod(b.c_str(), &fin2);
                // The number has to use up its text, so the end pointer must rest on the
                // terminator. Empty halves need their own test: strtod gives 0 for them with the
                // pointer already there.
                if (barra == std::string::npos || a.empty() || b.empty() || *fin1 != '\0' || *fin2 != '\0')
                    return falla(donde + "coeficiente \"" + par + "\": favorable/desfavorable");
                cb.pares.push_back({x, y});
            }
            if ((int32_t)cb.pares.size() != nh)
                return falla(donde + std::to_string(cb.pares.size()) + " coeficientes para " + std::to_string(nh) +
                             " hipotesis");
            grupos.back().combs.push_back(cb);
        } else {
            return falla(donde + "orden desconocida: " + orden);
        }
    }
    if (grupos.empty()) return falla(std::string(fuente) + ": ningun grupo");

    fichGrups *f = mca_Crea();
    if (!mca_CreaFichero(f, clave)) {
        mca_Libera(f);
        return falla(std::string("no se puede crear el fichero de ") + base);
    }
    bool bien = true;
    for (size_t g = 0; g < grupos.size() && bien; g++) {
        mca_NuevoGrupo(f, grupos[g].nombre.c_str());
        // Confirms through the group count that the new group was accepted, because the calls
        // below address it by the index g.
        bien = f->numGrupos == (int16_t)(g + 1);
        // Code 1 of the source becomes index 0, and the same index is given in all three code
        // positions.
        for (auto [uso, norma] : grupos[g].usos)
            mca_MarcaUso(f, (int32_t)g, norma - 1, norma - 1, norma - 1, uso, CIERTO);
        for (size_t k = 0; k < grupos[g].combs.size() && bien; k++) {
            bien = mca_NuevaComb(f, (int32_t)g, grupos[g].combs[k].nombre.c_str(), CIERTO) == MCA_BIEN;
            for (int32_t h = 0; h < nh && bien; h++) {
                const double a = grupos[g].combs[k].pares[(size_t)h].first, b = grupos[g].combs[k].pares[(size_t)h].second;
                bien = mca_SetCoef(f, (int32_t)g, (int32_t)k, h, &a, &b, CIERTO) == MCA_BIEN;
            }
        }
    }
    // mca_Reset stands on the left of && so that it runs even when an earlier step has failed.
    bien = mca_Reset(f) && bien;
    mca_Libera(f);
    if (!bien) return falla(base + ": un grupo no cabe o un coeficiente esta fuera de rango");

    // Read back through the combination module, every use under every code
    // it was marked for: its groups and, for the first, its combinations.
    const int16_t tipos[5] = {clave[0], clave[1], clave[2], clave[3], clave[4]};
    for (size_t g = 0; g < grupos.size(); g++)
        for (auto [uso, norma] : grupos[g].usos) {
            // One use is switched on per opening, so each check reads a single use under a single
            // code.
            signed char usos[MCA_TAMTIPOSUSO] = {0};
            usos[uso] = 1;
            const int32_t i = norma - 1;
            // The code index goes to the position that belongs to the use (concrete, hot-rolled,
            // cold-formed); the other two get 0.
            cmb_Abre(NULL, NULL, usos, uso == CMB_ACERO_LAM || uso == CMB_ACERO_CON ? 0 : i, uso == CMB_ACERO_LAM ? i : 0,
                     uso == CMB_ACERO_CON ? i : 0);
            uint16_t elegidos[16] = {0};
            int32_t propio = 0;
            // Finds the group's position, from 1, among the groups serving the same use and code.
            // If groups 0 and 2 serve it and group 1 does not, group 2 is number 2. The break
            // counts a group once even if its source repeats the pair.
            for (size_t k = 0; k <= g; k++)
                for (auto [u, n] : grupos[k].usos)
                    if (u == uso && n == norma) {
                        propio++;
                        break;
                    }
            elegidos[uso] = (uint16_t)propio;
            bool leido = cmb_Lee(tipos, elegidos) >= 0 && cmb_GetNCombsCom(uso) == (int32_t)grupos[g].combs.size();
            for (int32_t k = 0; leido && k < (int32_t)grupos[g].combs.size(); k++)
                for (int32_t h = 0; h < nh; h++) {
                    const auto [a, b] = grupos[g].combs[(size_t)k].pares[(size_t)h];
                    // Differences up to 0.0005 are accepted: 1.35 may come back as 1.3503 but not
                    // as 1.351.
                    if (std::fabs(cmb_GetCoefCom1(uso, k, h) - a) > 0.0005 || std::fabs(cmb_GetCoefCom2(uso, k, h) - b) > 0.0005)
                        leido = false;
                }
            char nombre[MCA_TAM_NOMBRE_GRUPO + 1] = {0};
            cmb_GetNombreGrupo(uso, propio, (int32_t)sizeof nombre, nombre);
            // Closed before the result is judged, so the error return below does not leave the
            // module open.
            cmb_Cierra();
            std::string leido_nombre = nombre;
            while (!leido_nombre.empty() && leido_nombre.back() == ' ') leido_nombre.pop_back();
            if (!leido || leido_nombre != grupos[g].nombre)
                return falla(base + ": el grupo \"" + grupos[g].nombre + "\" no se lee como se escribio");
        }
    return 0;
}

// ---------------------------------------------------------------- profile libraries

// The tab-separated fields of a line.
std::vector<std::string> campos(const std::string &linea)
{
    // Empty fields are kept: two tabs in a row give an empty string between them. A line without
    // tabs gives one field, so c[0] exists for the caller.
    std::vector<std::string> v;
    size_t desde = 0;
    for (;;) {
        const size_t tab = linea.find('\t', desde);
        v.push_back(linea.substr(desde, tab == std::string::npos ? std::string::npos : tab - desde));
        if (tab == std::string::npos) break;
        desde = tab + 1;
    }
    return v;
}

// Parses the source straight into a list of series, then creates the library from it, writes it
// and compares what is read back.
int perfiles(const char *fuente)
{
    std::ifstream in(fuente, std::ios::binary);
    if (!in) return falla(std::string("no se puede leer ") + fuente);
    const std::string base = std::filesystem::path(fuente).stem().string();
    std::string nombre, descripcion;
    array_t *series = arr_CrearPunteros();
    // Error exit while the series list is alive: it releases the list and reports. After the
    // library has been created the list is gone, and falla is used directly.
    auto termina = [&](const std::string &m) {
        serperf_libera_series(&series);
        return falla(m);
    };
    std::string linea;
    for (int n = 1; std::getline(in, linea); n++) {
        // The file is opened in binary, so a CRLF line end still carries its carriage return here.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        const std::string donde = std::string(fuente) + ":" + std::to_string(n) + ": ";
        // unsigned char matters: where char is signed, a byte of 0x80 or more would be negative
        // and pass the test. Comment lines are checked as well, since they are skipped only
        // afterwards.
        for (unsigned char c : linea)
            if (c >= 0x80) return termina(donde + "solo caracteres ASCII");
        if (linea.empty() || linea[0] == '#') continue;
        const std::vector<std::string> c = campos(linea);
        if (c[0] == "BIBLIOTECA") {
            // A non-empty nombre doubles as the mark that the header has been seen, which is why
            // an empty library name is refused.
            if (c.size() != 3 || !nombre.empty() || c[1].empty()) return termina(donde + "BIBLIOTECA <nombre> <descripcion>, una vez");
            nombre = c[1];
            descripcion = c[2];
        } else if (c[0] == "SERIE") {
            if (nombre.empty()) return termina(donde + "BIBLIOTECA va primero");
            if (c.size() != 4 || c[1].empty() || (c[2] != "I" && c[2] != "U"))
                return termina(donde + "SERIE <nombre> I|U <descripcion>");
            const uint16_t tipo = c[2] == "I" ? DEFPERF_DOBLETE_LAMINADA : DEFPERF_CANAL_LAMINADA;
            arr_AnyadirPuntero(series, serperf_crea(c[1].c_str(), c[3].c_str(), tipo));
        } else {
            if (arr_GetNumElementos(series) == 0) return termina(donde + "un perfil fuera de una serie");
            double v[4];
            bool bien = c.size() == 5 && !c[0].empty();
            for (size_t k = 0; bien && k < 4; k++) {
                char *fin = nullptr;
                // Millimetres become metres, so "200" gives 0.2. The order is h, e, b, e1. The
                // checks below demand a field used up completely and a value above zero.
                v[k] = std::strtod(c[k + 1].c_str(), &fin) / 1000.0;
                bien = !c[k + 1].empty() && *fin == '\0' && v[k] > 0.0;
            }
            if (!bien) return termina(donde + "<perfil> <h> <e> <b> <e1> (mm, positivos)");
            // A profile belongs to the most recent SERIE line. Names have to be unique within that
            // series only.
            serie_t *s = (serie_t *)arr_GetPuntero(series, arr_GetNumElementos(series) - 1);
            for (uint16_t k = 0; k < serperf_num_perfiles(s); k++)
                if (c[0] == serperf_nombre_perfil(s, k)) return termina(donde + "perfil repetido en la serie");
            array_t *datos = NULL, *def_defecto = NULL;
            if (s->tipo_perfil == DEFPERF_DOBLETE_LAMINADA)
                creaperf_crea_doblete_laminada(v[0], v[1], v[2], v[3], NULL, NULL, NULL, NULL, NULL, NULL, NULL, &datos,
                                               &def_defecto);
            else
                creaperf_crea_canal_laminada(v[0], v[1], v[2], v[3], NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                             &datos, &def_defecto);
            // The dimensions are checked before defaults are completed and the profile is added,
            // so a profile with an error code never reaches the series.
            const int error = errperf_cod_error_revision_cotas(s->tipo_perfil, datos);
            if (error == 0) {
                creaperf_completa_valores_por_defecto(s->tipo_perfil, datos, def_defecto);
                bien = serperf_anyade_perfil(s, c[0].c_str(), datos, def_defecto) != FALSO;
            }
            // Both arrays are released ahead of the two error returns, so no path leaves them
            // behind.
            arr_Destruir(datos);
            arr_Destruir(def_defecto);
            if (error != 0) return termina(donde + "cotas que no pasan la revision (" + std::to_string(error) + ")");
            if (!bien) return termina(donde + "el perfil no entra en la serie");
        }
    }
    if (nombre.empty() || !serperf_comprueba_series(series)) return termina(std::string(fuente) + ": biblioteca vacia o serie sin perfiles");
    biblioteca_t *b = bibperf_crea(nombre.c_str(), descripcion.c_str(), series);
    serperf_libera_series(&series);
    const bool grabada = bibperf_graba(b, base.c_str()) != FALSO;
    if (!grabada) {
        bibperf_libera(b);
        return falla(base + ".prf: no se puede escribir");
    }
    // Read back with the library's reader: the same header and series.
    biblioteca_t *l = bibperf_lee(base.c_str());
    // The null test comes first because the remaining terms read through l. Equal series counts
    // also let the loop below index both lists with one k.
    bool igual = l != NULL && std::string(l->nombre) == b->nombre && std::string(l->descripcion) == b->descripcion &&
                 l->solo_lectura == b->solo_lectura && arr_GetNumElementos(l->series) == arr_GetNumElementos(b->series);
    for (uint32_t k = 0; igual && k < arr_GetNumElementos(b->series); k++) {
        const serie_t *x = (const serie_t *)arr_GetPuntero(b->series, k), *y = (const serie_t *)arr_GetPuntero(l->series, k);
        // Name, type and profile count have to agree before the values are compared, as the loops
        // use x's count and type for y too.
        igual = std::string(x->nombre) == y->nombre && x->tipo_perfil == y->tipo_perfil &&
                serperf_num_perfiles(x) == serperf_num_perfiles(y);
        for (uint16_t p = 0; igual && p < serperf_num_perfiles(x); p++)
            for (uint16_t d = 0; igual && d < defperf_num_datos_reales_perfil(x->tipo_perfil); d++)
                igual = serperf_dato_real(x, p, d) == serperf_dato_real(y, p, d);
    }
    // Released only now because x and y point into these two libraries; igual carries the result
    // past this point.
    bibperf_libera(b);
    if (l != NULL) bibperf_libera(l);
    if (!igual) return falla(base + ".prf no se lee como se escribio");
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    // The modes with a source file take four arguments and are tried first; what remains must have
    // exactly three.
    if (argc == 4 && std::string(argv[2]) == "CMB") {
        // The environment is set before any suite call, so paths are resolved against the given
        // drive. An inherited VELK_UNIDAD_C is removed so that it cannot affect the run.
        setenv("VELK_RAIZ", argv[1], 1);
        setenv("VELKTEST", "1", 1);
        unsetenv("VELK_UNIDAD_C");
        return combinaciones(argv[3]);
    }
    if (argc == 4 && std::string(argv[2]) == "PRF") {
        setenv("VELK_RAIZ", argv[1], 1);
        setenv("VELKTEST", "1", 1);
        unsetenv("VELK_UNIDAD_C");
        std::error_code ec;
        // The suite's drive C is the folder C under the given root. With an error_code the call
        // does not throw; the writers that follow report through their own results.
        std::filesystem::create_directories(std::filesystem::path(argv[1]) / "C" / "usr" / "VELK" / "CONFIG", ec);
        return perfiles(argv[3]);
    }
    if (argc != 3) return falla("uso: velkbib UNIDAD NORMA|TFO|CAS, velkbib UNIDAD CMB|PRF FUENTE");
    if (std::string(argv[2]) == "CAS") {
        setenv("VELK_RAIZ", argv[1], 1);
        setenv("VELKTEST", "1", 1);
        unsetenv("VELK_UNIDAD_C");
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(argv[1]) / "C" / "usr" / "VELK" / "RETICULA" / "DATOS", ec);
        return casetones();
    }
    if (std::string(argv[2]) == "TFO") {
        setenv("VELK_RAIZ", argv[1], 1);
        setenv("VELKTEST", "1", 1);
        unsetenv("VELK_UNIDAD_C");
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(argv[1]) / "C" / "usr" / "VELK" / "BRALDEN", ec);
        return forjados();
    }
    // Text that does not start with a number gives 0 and is turned away by the range test.
    const int norma = std::atoi(argv[2]);
    if (norma < 1 || norma > 7) return falla(std::string("norma desconocida: ") + argv[2]);
    setenv("VELK_RAIZ", argv[1], 1);
    setenv("VELKTEST", "1", 1);
    unsetenv("VELK_UNIDAD_C");
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(argv[1]) / "C" / "usr" / "VELK", ec);
    const uint16_t n = (uint16_t)norma;
    char *b = alveopla_carpeta_biblioteca(n);
    vdir_crea_directorios((std::string(b) + "\\").c_str());
    cad_libera(b);
    if (!alveopla_crea_fichero_fabricantes(n)) return falla("no se puede crear FABRICAN.FAB");
    array_t *fabs = arr_CrearPunteros();
    fabricante_t *norte = fabricante(fabs, "Prefabricados Norte", "NORTE", n);
    fabricante_t *levante = fabricante(fabs, "Placas de Levante", "LEVANTE", n);
    // The chain stops at the first plate that cannot be saved, and the manufacturers' list is then
    // not written either.
    bool bien = tipo(norte, "AN20", "Alveoplaca 20", 20, 0, n) && tipo(norte, "AN25", "Alveoplaca 25+5", 25, 5, n) &&
                tipo(levante, "AL20", "Placa alveolar 20", 20, 0, n) &&
                tipo(levante, "AL26", "Placa alveolar 26", 26, 0, n) &&
                tipo(levante, "AL30", "Placa alveolar 30", 30, 0, n);
    bien = bien && alveopla_fabricantes(fabs, CIERTO, n);
    // Releases the manufacturers too, so norte and levante must not be used after this line.
    alveopla_libera_fabricantes(fabs);
    if (!bien) return falla("no se pudo escribir la biblioteca");

    // Read back: the list and every type.
    fabs = arr_CrearPunteros();
    uint32_t tipos = 0;
    // The flag FALSO reads the list, where CIERTO above wrote it; it is read into a new, empty
    // array.
    if (!alveopla_fabricantes(fabs, FALSO, n) || arr_GetNumElementos(fabs) != 2) bien = false;
    for (uint32_t i = 0; bien && i < arr_GetNumElementos(fabs); i++) {
        const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(fabs, i);
        // tipos counts plates across both manufacturers, 2 + 3 = 5. A manufacturer without a plate
        // list is passed over here and shows up as a wrong total.
        for (uint32_t k = 0; f->alveoplacas != NULL && k < arr_GetNumElementos(f->alveoplacas); k++, tipos++) {
            alveoplaca_t a{};
            alveopla_inicializa(&a);
            const char *clave = alveopla_clave(f->alveoplacas, k);
            if (!alveopla_lee(&a, clave, f, NULL, n) || a.tipos_placas == NULL || a.anchos_placa_mm != 1200) bien = false;
            // The plate is initialised anew on each turn and released even if reading it failed.
            alveopla_libera_datos(&a);
        }
    }
    alveopla_libera_fabricantes(fabs);
    if (!bien || tipos != 5) return falla("la biblioteca escrita no se lee como se escribio");
    return 0;
}
