// lpejecuta.cpp - the punching step's run.
#define MODULO_FUENTE "lpejecuta (QUELLIN)"
#include "lpejecuta.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "datmater.h"
#include "fal.h"
#include "fpunz.h"
#include "lcdxfdep.h"
#include "lclista.h"
#include "losals.h"
#include "losamsg.h"
#include "lpaci.h"
#include "lparma.h"
#include "lparmmall.h"
#include "lpcalc.h"
#include "lpcirsoc.h"
#include "lpcuadricula.h"
#include "lpehe.h"
#include "lpreticular.h"
#include "lpsombra.h"
#include "lplosa.h"
#include "lptramos.h"
#include "lsbytes.h"
#include "paso.h"
#include "plat_proceso.h"
#include "salpaso.h"
#include "tabarmlo.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

// Runs the punching step: checks that the mesh list, the configuration and the job's slab files
// belong together, then walks LS.pnz record by record while reading the mesh list in step with it.
// A mesh record opens that mesh's reinforcement file; a slab record is skipped, sent to the rib
// calculation or sent through the contour loop, and the results go to the punching file. Run holds
// the open files and the data of the current slab. Any refusal passes through Run::rechaza, which
// closes everything before ending the step, and the outputs are confirmed only at the very end.
#define FICH_ARMMALL "\\usr\\VELK\\BRALDEN\\ARMMALL.TMP"

namespace {

// What the run holds open; closed on every way out through cierra().
struct Run {
    paso_t *paso = nullptr;
    char *obra = nullptr;
    char carpeta[512] = "";
    FILE *lista = nullptr;                 // ARMMALL.TMP
    FILE *con = nullptr;                   // the .CON listing
    // Null until opened, so cierra can run from whatever point the step has reached.
    lc_fichero_ls_t *ali = nullptr, *idx = nullptr, *pnz = nullptr, *env = nullptr, *cua = nullptr;
    lc_datos_losas_t datos{};
    BOOL conDatos = FALSO;
    tablaArm_t tablas{};
    BOOL malFichero = FALSO;               // an MA file is open
    BOOL punzAbierto = FALSO;
    lp_armmall_t am{};
    lp_lectura_t lec{};
    char modo = 'E';

    // Can be called more than once: what it closes is marked as closed straight after. It releases
    // only what Run holds, so a contour set that is still local to a method has to be freed by
    // that method before it refuses.
    void cierra()
    {
        lp_libera_cuadricula(cuadricula);
        cuadricula = nullptr;
        lp_libera_contornos(setAbierto);
        setAbierto = nullptr;
        if (punzAbierto) fpunz_cierra_fichero();
        punzAbierto = FALSO;
        if (malFichero) fal_cierra_fichero();
        malFichero = FALSO;
        for (lc_fichero_ls_t **f : {&ali, &idx, &pnz, &env, &cua}) {
            lc_cierra_fichero_ls(*f);
            *f = nullptr;
        }
        if (conDatos) lc_libera_datos_losas(&datos);
        conDatos = FALSO;
        if (lista != nullptr) lc_fclose(lista);
        lista = nullptr;
        if (con != nullptr) lc_fclose(con);
        con = nullptr;
        if (s_InfoPunz != nullptr) lc_fclose(s_InfoPunz);
        s_InfoPunz = nullptr;
        lp_cierra_listado();
        tabarmlo_libera_tablas(&tablas);
        cad_libera(obra);
        obra = nullptr;
    }
    [[noreturn]] void rechaza(const char *formato, ...) __attribute__((format(printf, 2, 3)))
    {
        char texto[1024];
        va_list a;
        va_start(a, formato);
        // The text is composed before cierra, because the arguments often point into what cierra
        // releases, such as the path of an open slab file.
        vsnprintf(texto, sizeof texto, formato, a);
        va_end(a);
        cierra();
        paso_fracasa(paso, "%s", texto);
    }
    [[noreturn]] void rechaza_lista() { rechaza("%s", lc_motivo_lista()); }

    lc_fichero_ls_t *abre_ls(const char *ext)
    {
        // The path is looked up only for the message, and copied so that its buffer can be freed
        // before the refusal. The caller never gets a null, as rechaza does not return.
        lc_fichero_ls_t *f = lc_abre_fichero_ls(obra, ext, "rb");
        if (f == nullptr) {
            char *ruta = lc_nombre_fichero_ls(obra, ext);
            std::string r = ruta != nullptr ? ruta : ext;
            cad_libera(ruta);
            rechaza("No se puede abrir el fichero de losas %s", r.c_str());
        }
        return f;
    }
    void abre_informe();
    void rota_informe(int malla);
    void abre_punzonamiento();
    void malla();
    void losa();
    void reticular(const lp_losa_t &losa, int n);
    void fin();
    BOOL prepara_armado(const lp_losa_t &losa, lp_contornos_t *set);
    void canto_util(lp_losa_t *losa, const lp_base_t &base, lp_contornos_t *set);
    // Number of the current mesh, counted from 1; it is 0 until the first mesh record has been
    // read. Files indexed from 0 are addressed with one less.
    int cuentaMallas = 0;
    int sinArmar = 0;                      // lines of index 255 of the whole run
    // The slab being checked.
    lc_geometria_t geometria{};
    std::vector<lp_nudo_malla_t> nudos;
    lp_cuadricula_t *cuadricula = nullptr;
    std::vector<lp_diametro_t> diametros;
    // Holds pointers to geometria, cuadricula, diametros and borde, which is why those are members
    // and not locals of prepara_armado: they must stay unchanged until the contour loop has
    // finished with the slab.
    lp_arma_losa_t arma{};
    std::vector<lp_lado_borde_t> borde;    // the slab's outer outline, for arma
    lp_contornos_t *setAbierto = nullptr;  // the slab's contours until the loop takes them
    // Of the slab being checked (canto_util): its effective depth, the
    // step between its surfaces (m), its base areas (cm2/m, [H, V][I, S]).
    double d = 0., pasoSuperficies = 0.;
    double area[2][2] = {{0, 0}, {0, 0}};
};

void Run::abre_informe()
{
    // Both reports are optional and depend on environment variables. Without them s_InfoPunz and
    // con stay null, and the null con is still passed on to the listing functions.
    lp_carpeta_depuracion(obra, carpeta, sizeof carpeta);
    if (plat_entorno_definido("INFOPUNZ")) {
        const std::string r = std::string(carpeta) + "\\infopunz.lst";
        s_InfoPunz = lc_fopen(r.c_str(), "w", MODULO_FUENTE, __LINE__);
    }
    if (plat_entorno_definido(CONF_VELKTEST)) {
        char *base = vdir_nombre_base(obra);
        const std::string r = std::string(carpeta) + "\\" + (base != nullptr ? base : "OBRA") + ".CON";
        cad_libera(base);
        con = lc_fopen(r.c_str(), "w", MODULO_FUENTE, __LINE__);
    }
}

// The report of the mesh before this one kept as infopunz.NNN (NNN the
// 1-based number of the mesh being read) and a new report begun.
void Run::rota_informe(int malla)
{
    if (s_InfoPunz == nullptr) return;
    lc_fclose(s_InfoPunz);
    char nombre[32];
    // When mesh 3 is read, the report of mesh 2 is put away as infopunz.003. A file left there by
    // an earlier run is removed first to make room for the rename.
    snprintf(nombre, sizeof nombre, "\\infopunz.%03d", malla);
    const std::string guardado = std::string(carpeta) + nombre, vivo = std::string(carpeta) + "\\infopunz.lst";
    if (vdir_existe_fichero(guardado.c_str())) vdir_remove(guardado.c_str());
    vdir_rename(vivo.c_str(), guardado.c_str());
    s_InfoPunz = lc_fopen(vivo.c_str(), "w", MODULO_FUENTE, __LINE__);
}

static BOOL copia_fichero(const char *de, const char *a)
{
    char origen[VDIR_MAX_RUTA_SISTEMA], destino[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(de, origen, sizeof origen);
    vdir_ruta_sistema(a, destino, sizeof destino);
    // Opened in binary, so the bytes go over unchanged.
    FILE *f = fopen(origen, "rb");
    FILE *g = fopen(destino, "wb");
    BOOL bien = f != NULL && g != NULL ? CIERTO : FALSO;
    char buf[65536];
    size_t n;
    while (bien && (n = fread(buf, 1, sizeof buf, f)) > 0) bien = fwrite(buf, 1, n, g) == n ? CIERTO : FALSO;
    // The reading loop ends in the same way at the end of the file and on a read error; ferror
    // tells them apart.
    if (f != NULL && ferror(f)) bien = FALSO;
    if (f != NULL) fclose(f);
    // Buffered data may reach the disk only on closing, so a failed close counts as a failed copy.
    if (g != NULL && fclose(g) != 0) bien = FALSO;
    return bien;
}

// Prepares the output under the path that sp_anyade gives and leaves modo for the later slab
// selections: 'E' writes a new file, 'R' changes a copy of the present one. Rearming without a
// previous file falls back to 'E' with a message.
void Run::abre_punzonamiento()
{
    char *final = fpunz_nombre_fichero(obra, FALSO);
    const std::string r = final != nullptr ? final : "";
    cad_libera(final);
    const char *tmp = sp_anyade(paso_salidas(paso), r.c_str(), SP_ANTES);
    if (tmp == nullptr) rechaza("No se puede preparar el fichero de punzonamiento %s", r.c_str());
    vdir_crea_directorios_de_fichero(tmp);
    modo = 'E';
    if (am.rearmar == 1) {
        if (vdir_existe_fichero(r.c_str())) {
            if (!copia_fichero(r.c_str(), tmp)) rechaza("No se puede copiar el fichero de punzonamiento %s", r.c_str());
            modo = 'R';
        } else {
            paso_mensaje(paso, "No hay fichero de punzonamiento %s: se crea uno nuevo", r.c_str());
        }
    }
    // Passed by address: under 'R' the value that comes back is compared with LS.pnz, so that a
    // file of another calculation is not patched slab by slab.
    int n = lec.cabecera.numLosas;
    if (!fpunz_abre_ruta(tmp, &n, modo)) rechaza("No se puede abrir el fichero de punzonamiento %s", r.c_str());
    punzAbierto = CIERTO;
    if (modo == 'R' && n != lec.cabecera.numLosas)
        rechaza("El fichero de punzonamiento %s tiene %d losas y LS.pnz %u: es de otro calculo", r.c_str(), n,
                (unsigned)lec.cabecera.numLosas);
}

// Closes the accounts of the mesh before, then starts the new one. Up to lp_armmall_malla the
// fields of am still describe the old mesh, and cuentaMallas is still its number, so the checks at
// the top must stay ahead of the reading.
void Run::malla()
{
    if (am.armar_malla == 1) {
        rota_informe(cuentaMallas + 1);
        // The list also holds the slabs that are not calculated and so have no record in LS.pnz.
        // With 7 slabs of which 5 are calculated, 2 entries are passed over to reach the next
        // mesh.
        if (!lp_salta_losas_armmall(&am, am.numdelosas - am.numdelosas_de_calculo)) rechaza_lista();
        if (am.numdelosas_de_calculo != am.losas_en_contpunz)
            rechaza("Malla %d: la lista de mallas tiene %d losas de calculo y LS.pnz %d", cuentaMallas,
                    am.numdelosas_de_calculo, am.losas_en_contpunz);
    }
    uint16_t grupo;
    if (!lc_lee_pnz_malla(pnz, &lec.pos, &grupo)) rechaza("%s: registro de malla cortado (posicion %u)", pnz->ruta,
                                                         (unsigned)lec.pos);
    if (!lp_armmall_malla(&am)) rechaza_lista();
    cuentaMallas++;
    // The reinforcement file of the previous mesh is closed even when the new mesh is not to be
    // reinforced, so a slab never reads the bars of another mesh.
    if (malFichero) fal_cierra_fichero();
    malFichero = FALSO;
    if (am.armar_malla == 1) {
        int nLosas = 0, nH = 0, nV = 0;
        if (!fal_abre_fichero(obra, cuentaMallas, 'L', &nLosas, &nH, &nV, NULL))
            rechaza("Malla %d: no se puede leer su fichero de armado MA%03d.ALO", cuentaMallas, cuentaMallas);
        malFichero = CIERTO;
        // The slabs are looked up in this file by their number, which would point at the wrong one
        // if the counts differed.
        if (nLosas != am.numdelosas_de_calculo)
            rechaza("Malla %d: su fichero de armado %s tiene %d losas y la lista de mallas %d de calculo", cuentaMallas,
                    fal_ruta_abierta(), nLosas, am.numdelosas_de_calculo);
    }
}

static BOOL avance(void *datos, const char *texto)
{
    paso_avance((paso_t *)datos, "%s", texto);   // a cancel ends the step here
    return CIERTO;
}

// The slab's box in plan from its grid limits and the mesh record.
static void caja_losa(const lc_pnz_losa_t *l, lp_losa_calculo_t *c)
{
    using namespace lsbytes;
    const uint8_t *m = l->malla;
    const double BaseX = f64(m + 2), BaseY = f64(m + 10), dX = f64(m + 18), dY = f64(m + 26);
    const double OrgX = f64(m + 144), OrgY = f64(m + 152), ca = f64(m + 160), cb = f64(m + 168), sa = f64(m + 176),
                 sb = f64(m + 184);
    // Started inside out, so that the first corner sets all four limits.
    c->xmin = c->ymin = HUGE_VAL;
    c->xmax = c->ymax = -HUGE_VAL;
    for (int i = 0; i < 4; i++) {
        // The two bits of i choose the corner: i = 2 gives colMin with filaMax. The grid may be
        // turned in plan, so the extremes can fall on any corner and all four are tried.
        const double col = i & 1 ? l->colMax : l->colMin, fila = i & 2 ? l->filaMax : l->filaMin;
        // Grid units to lengths before the turn: column 3 with origin 1 and a step of 0.5 gives u
        // = 2.
        const double u = (col + OrgX) * dX, v = (fila + OrgY) * dY;
        const double x = BaseX + u * ca + v * cb, y = BaseY + u * sa + v * sb;
        c->xmin = std::fmin(c->xmin, x), c->xmax = std::fmax(c->xmax, x);
        c->ymin = std::fmin(c->ymin, y), c->ymax = std::fmax(c->ymax, y);
    }
}

// A line of index 255, said on the progress report and in the error list.
static void aviso_sin_armado(void *datos, int superficie, double x, double y, BOOL cara)
{
    // The pointer is the Run that prepara_armado stored in datosAviso. The count kept here decides
    // whether lp_ejecuta closes with a summary warning.
    Run *r = (Run *)datos;
    r->sinArmar++;
    paso_aviso(r->paso,
               cara ? "Error: malla %d, losa %d, superficie %d: la cara del soporte no resiste el punzonamiento "
                      "(punto %.3lf, %.3lf)"
                    : "Error: malla %d, losa %d, superficie %d: tramo de punzonamiento que ninguna armadura "
                      "resiste (punto %.3lf, %.3lf)",
               r->cuentaMallas, r->am.losas_en_contpunz, superficie + 1, x, y);
}

// One t is 9.80665 kN, and 1000 kN/m2 make 1 N/mm2: 2500 t/m2 become 24.5 N/mm2.
static double t_m2_a_mpa(double v) { return v * 9.80665 / 1000.; }

// The effective depth of a slab, d = h - the cover of its tension face -
// the mean of that face's two base bars, and from it the band distances:
// the first surface at the option's factor of d, every later one the
// option's step of d beyond, each in whole centimetres within the code's
// limits (EHE-08 46.5: the first line within 0.5 d, lines 0.75 d apart;
// ACI 318-19 8.7.6.3, stirrups: d/2 and d/2).  Sets set's band; the slab
// refused (rechaza) without a depth or a band.
void Run::canto_util(lp_losa_t *losa, const lp_base_t &base, lp_contornos_t *set)
{
    using namespace lsbytes;
    const int malla = cuentaMallas, numLosa = am.losas_en_contpunz;
    const uint8_t *m = losa->pnz.malla;
    const uint16_t aceroPos = u16(m + 124), aceroNeg = u16(m + 126);
    const BOOL cim = am.cimentacion;
    // Index of the tension face in area, base.fi and base.cada: 0 is the bottom, for a foundation
    // slab, and 1 the top.
    const int capa = cim ? 0 : 1;
    double fiCara = 0;
    for (int k = 0; k < 2; k++)
        for (int c = 0; c < 2; c++) {
            area[k][c] = 0.;
            const uint16_t ac = c == 0 ? aceroPos : aceroNeg;
            const diametro_t *fi = ac < DatMater.numAceros ? dmater_diametro_acero(ac, base.fi[k][c]) : nullptr;
            if (fi == nullptr) {
                // The set still belongs to losa and is not yet in setAbierto, so cierra would not
                // release it; the same holds for the two refusals below.
                lp_libera_contornos(set);
                rechaza("Malla %d, losa %d: el diametro %u de su armadura base no esta en su serie", malla, numLosa,
                        (unsigned)base.fi[k][c]);
            }
            // Bar area in cm2 over the spacing in m: a 12 mm bar, 1.13 cm2, each 200 mm gives 5.65
            // cm2/m. A spacing of 0 means no base bars and leaves the area at 0.
            if (base.cada[k][c] > 0) area[k][c] = fi->area_m2 * 1e4 / (base.cada[k][c] / 1000.);
            // Half of each diameter, summed over the two directions, is their mean: 12 and 16 mm
            // give 0.006 + 0.008 = 0.014 m.
            if (c == capa) fiCara += fi->diametro_mm / 2000.;   // the mean of the two directions, m
        }
    // The covers are stored in cm with the top face first, the reverse of the face order used in
    // area.
    const double recub = (cim ? tablas.recub_losas_cim : tablas.recub_losas)[capa == 1 ? 0 : 1] / 100.;
    // With a depth of 0.30, a cover of 0.03 and 0.014 of bars, d is 0.256 m.
    d = losa->canto - recub - fiCara;
    // Written as a negation so that a NaN is refused as well.
    if (!(d > 0.)) {
        lp_libera_contornos(set);
        rechaza("Malla %d, losa %d: canto %.3lf m sin canto util (recubrimiento %.3lf m)", malla, numLosa,
                losa->canto, recub);
    }
    const int norma = Internacional.norma;
    const BOOL aci = norma == NORMA_ACI || norma == NORMA_ACI_CHILE;
    // code 3 keeps its options: its table gives no limit of its own
    const double primera = aci ? aci_distancia_primera_linea(d) : norma == 3 ? HUGE_VAL : ehe_distancia_primera_linea(d);
    const double paso = aci ? aci_separacion_punzonamiento(d) : norma == 3 ? HUGE_VAL : ehe_separacion_punzonamiento(d);
    losa->banda = lp_distancia_banda_util(d, tablas.punz_primera.distancia, primera);
    pasoSuperficies = lp_distancia_banda_util(d, tablas.punz_restantes.distancia, paso);
    if (!(losa->banda > 0.) || !(pasoSuperficies > 0.)) {
        lp_libera_contornos(set);
        rechaza("Malla %d, losa %d: de canto util %.3lf m, da una distancia de 0 cm entre sus superficies", malla,
                numLosa, d);
    }
    // From here on the set's canto is the band and not the slab's depth: it is what
    // divide_contornos takes as the band of a support side.
    set->canto = losa->banda;
}

// The check's inputs of one slab: its mesh, its nodes and their grid, the
// materials, the base reinforcement and the bars of the punching table,
// after canto_util.  FALSO with the slab refused (after rechaza).
BOOL Run::prepara_armado(const lp_losa_t &losa, lp_contornos_t *set)
{
    using namespace lsbytes;
    // The grid of the slab before goes first, so that a null cuadricula after this call means
    // there is nothing to check. losa relies on that to choose the stages.
    lp_libera_cuadricula(cuadricula);
    cuadricula = nullptr;
    arma = lp_arma_losa_t{};
    if (set->numContornos == 0) return CIERTO;
    const int malla = cuentaMallas, numLosa = am.losas_en_contpunz;
    if (!lc_decodifica_geometria(losa.pnz.malla, &geometria))
        rechaza("Malla %d, losa %d: el registro de su malla en %s no es utilizable", malla, numLosa, pnz->ruta);
    const char *motivo = "";
    // The mesh number is tested before it is used as an index from 0, and the message takes the
    // reader's motive only when the number was within the header.
    if (cuentaMallas < 1 || cuentaMallas > datos.numMallas ||
        !lp_nudos_losa(ali, idx, (uint16_t)(cuentaMallas - 1), &losa.pnz, &nudos, &motivo))
        rechaza("Malla %d, losa %d: %s", malla, numLosa, cuentaMallas > datos.numMallas ? "fuera de la cabecera" : motivo);
    // Every node's record in LS.env and LS.cua, before any is read.
    // the base is stored less the mesh's limit nodes, modulo 2^32 (LS.pnz):
    // the first mesh's is below 0, and the sum wraps back
    const uint64_t registros = (uint32_t)(losa.pnz.primerRegistro + losa.pnz.finNudos);
    // Tested once for the whole slab against the file lengths. A slab whose records end at 1000
    // needs 24000 bytes in LS.env and 16000 in LS.cua; the product is made in 64 bits so that it
    // cannot wrap.
    for (const lc_fichero_ls_t *f : {env, cua})
        if (registros * (f == env ? 24u : 16u) > f->longitud)
            rechaza("Malla %d, losa %d: %s tiene %u registros y la losa llega al %llu", malla, numLosa, f->ruta,
                    (unsigned)(f->longitud / (f == env ? 24u : 16u)), (unsigned long long)registros);
    cuadricula = lp_crea_cuadricula(losa.pnz.colMin, losa.pnz.filaMin, losa.pnz.colMax, losa.pnz.filaMax,
                                    nudos.data(), nudos.size());
    if (cuadricula == nullptr)
        rechaza("Malla %d, losa %d: sus nudos no caben en su rejilla (%d, %d)-(%d, %d) de %s", malla, numLosa,
                losa.pnz.colMin, losa.pnz.filaMin, losa.pnz.colMax, losa.pnz.filaMax, pnz->ruta);
    // Materials of the mesh record: the concrete, the slab's steels.
    const uint8_t *m = losa.pnz.malla;
    const uint16_t indHorm = u16(m + 122);
    if (indHorm >= DatMater.numHorms)
        rechaza("Malla %d, losa %d: el hormigon %u no esta en los materiales (%u)", malla, numLosa, (unsigned)indHorm,
                (unsigned)DatMater.numHorms);
    const BOOL cim = am.cimentacion;
    const tabla_armado_t *tabla = cim ? tablas.punzCim : tablas.punz;
    const uint16_t acero = cim ? tablas.aceroPunzCim : tablas.aceroPunz;
    // The steel index is checked before its series is asked for; an index out of range ends in the
    // same refusal as a table without diameters.
    const serie_diametros_t *serie = acero < DatMater.numAceros ? dmater_serie_diametros_acero(acero) : nullptr;
    if (tabla == nullptr || tabla->diametros.numDiams == 0 || serie == nullptr)
        rechaza("Malla %d, losa %d: la tabla de punzonamiento no tiene diametros", malla, numLosa);
    diametros.clear();
    for (uint16_t k = 0; k < tabla->diametros.numDiams; k++) {
        const uint16_t i = tabla->diametros.indDiam[k];
        // The index is stored in one byte and 255 marks a line without possible reinforcement, so
        // 254 is the last that can stand for a bar.
        if (i >= serie->numDiams || i > 254)
            rechaza("Malla %d, losa %d: el diametro %u de la tabla de punzonamiento no esta en su serie", malla,
                    numLosa, (unsigned)i);
        diametros.push_back({(uint8_t)i, serie->diam[i].diametro_mm});
    }
    // The tension face: top over a support, bottom in a foundation slab.
    const int cara = cim ? LP_CARA_INFERIOR : LP_CARA_SUPERIOR;
    lp_comprobacion_t &c = arma.comprobacion;
    c.cuadricula = cuadricula;
    c.env = env;
    c.cua = cua;
    c.base = losa.pnz.primerRegistro;
    c.cara = cara;
    // From direction and face to the order x bottom, y bottom, x top, y top; the two middle ones
    // are therefore not consecutive in area.
    c.areaBase[0] = area[0][0], c.areaBase[1] = area[1][0], c.areaBase[2] = area[0][1], c.areaBase[3] = area[1][1];
    // A limit that is zero or negative in the options means none was given, and 0.02 is taken.
    c.limCuantia = tablas.punz_primera.limite_cuantia > 0. ? tablas.punz_primera.limite_cuantia : 0.02;
    lp_datos_superficie_t &a = c.datos;
    a.norma = Internacional.norma;
    a.d = d;
    const BOOL aci = a.norma == NORMA_ACI || a.norma == NORMA_ACI_CHILE;
    a.fck = t_m2_a_mpa(dmater_fck(indHorm));
    a.fcd = t_m2_a_mpa(dmater_fcd(indHorm));
    // The ACI codes get the characteristic strength of the steel, the others the design one.
    a.fy = t_m2_a_mpa(aci ? dmater_fyk(acero) : dmater_fyd(acero));
    a.beta = 1.;
    a.posicion = LP_INTERIOR;
    a.tipoArmadura = LP_ESTRIBOS;
    a.kNPorUnidad = 9.80665;   // t/m
    a.diametros = diametros.data();
    a.numDiametros = (int)diametros.size();
    arma.geometria = &geometria;
    arma.separacion[0] = tablas.punz_primera.separacion;
    arma.separacion[1] = tablas.punz_restantes.separacion;
    // The first distance is the band already written into the set by canto_util, the second the
    // step between later surfaces. Both must come from the same d as the check, so canto_util has
    // to run before this.
    arma.distancia[0] = losa.banda;
    arma.distancia[1] = pasoSuperficies;
    arma.pasoMaximo = geometria.deltaX + geometria.deltaY;
    arma.cajaLosa[0] = arma.cajaLosa[1] = HUGE_VAL, arma.cajaLosa[2] = arma.cajaLosa[3] = -HUGE_VAL;
    // Taken from the nodes actually read, turned into plan coordinates one by one, and not from
    // the grid limits that caja_losa uses.
    for (const lp_nudo_malla_t &n : nudos) {   // the box of the slab's nodes in plan
        double x = n.x, y = n.y;
        lc_malla_a_global(&x, &y, &geometria);
        arma.cajaLosa[0] = std::fmin(arma.cajaLosa[0], x), arma.cajaLosa[1] = std::fmin(arma.cajaLosa[1], y);
        arma.cajaLosa[2] = std::fmax(arma.cajaLosa[2], x), arma.cajaLosa[3] = std::fmax(arma.cajaLosa[3], y);
    }
    // The slab's free edges from its outline as read: the sides of its
    // counter-clockwise contours, a support's face written into them no
    // free edge (an outline of support sides only was read as free all
    // round).
    borde.clear();
    for (int n = 0; n < set->numContornos; n++) {
        const lp_contorno_t &k = set->contorno[n];
        double doble = 0.0;
        for (int i = 0; i < k.numPuntos; i++) {
            const lp_punto_t &p = k.punto[i], &q = k.punto[(i + 1) % k.numPuntos];
            // Twice the signed area: a unit square gives 2 when it runs counter-clockwise and -2
            // when clockwise. Clockwise contours and those without area add no edges.
            doble += p.x * q.y - q.x * p.y;
        }
        if (k.numPuntos < 3 || !(doble > 0)) continue;
        for (int i = 0; i < k.numPuntos; i++) {
            const lp_punto_t &p = k.punto[i], &q = k.punto[(i + 1) % k.numPuntos];
            // The kind of a side is that of its first point, so p decides and q does not.
            borde.push_back({p.x, p.y, q.x, q.y, (BOOL)(p.tipolado != 'P' ? CIERTO : FALSO)});
        }
    }
    // Taken after the last push_back, since a growing vector may move its storage.
    arma.bordeLosa = borde.data();
    arma.numBordeLosa = (int)borde.size();
    arma.aviso = aviso_sin_armado;
    arma.datosAviso = this;
    return CIERTO;
}

// The ribs of a waffle slab along its alignments, written as the slab's
// items (under 'R' emptied first).  Without the laws of the step before
// (LS.ley, MA.AG) the slab keeps what the file holds, and the report says so.
void Run::reticular(const lp_losa_t &losa, int n)
{
    using namespace lsbytes;
    // Works from the laws along the alignments and not from contours, so losa has already freed
    // the contour set when it comes here. Each item returned becomes one reinforcement of the
    // selected slab.
    const int malla = cuentaMallas, numLosa = am.losas_en_contpunz;
    const uint8_t *m = losa.pnz.malla;
    const uint16_t indHorm = u16(m + 122);
    if (indHorm >= DatMater.numHorms)
        rechaza("Malla %d, losa %d: el hormigon %u no esta en los materiales (%u)", malla, numLosa, (unsigned)indHorm,
                (unsigned)DatMater.numHorms);
    const tabla_armado_t *tabla = tablas.punz;
    const uint16_t acero = tablas.aceroPunz;
    const serie_diametros_t *serie = acero < DatMater.numAceros ? dmater_serie_diametros_acero(acero) : nullptr;
    if (tabla == nullptr || tabla->diametros.numDiams == 0 || serie == nullptr)
        rechaza("Malla %d, losa %d: la tabla de punzonamiento no tiene diametros", malla, numLosa);
    diametros.clear();
    for (uint16_t k = 0; k < tabla->diametros.numDiams; k++) {
        const uint16_t i = tabla->diametros.indDiam[k];
        if (i >= serie->numDiams || i > 254)
            rechaza("Malla %d, losa %d: el diametro %u de la tabla de punzonamiento no esta en su serie", malla,
                    numLosa, (unsigned)i);
        diametros.push_back({(uint8_t)i, serie->diam[i].diametro_mm});
    }
    const BOOL aci = Internacional.norma == NORMA_ACI || Internacional.norma == NORMA_ACI_CHILE;
    const int norma = Internacional.norma;
    // The two ACI codes share one family, 3 goes by the table, 5 has its own, and whatever remains
    // is treated as EHE.
    const int familia = aci ? LP_FAMILIA_ACI : norma == 3 ? LP_FAMILIA_TABLA : norma == 5 ? LP_FAMILIA_NBR : LP_FAMILIA_EHE;
    // code 3 works with service loads against beta_s, the others with fyd
    // (ACI's fyt with phi)
    const double fy = t_m2_a_mpa(aci || familia == LP_FAMILIA_TABLA ? dmater_fyk(acero) : dmater_fyd(acero));
    lp_nervio_t nervio{familia, 0., 0., t_m2_a_mpa(dmater_fck(indHorm)), t_m2_a_mpa(dmater_fcd(indHorm)), fy,
                       aci ? 0.75 : 1.0, 0., 0., 0., 0., diametros.data(), (int)diametros.size()};
    // Only the table family needs these three stresses; for the others they stay at 0 as
    // initialised.
    if (familia == LP_FAMILIA_TABLA &&
        !cirsoc_tensiones_nervio(indHorm, &nervio.tau012, &nervio.tau02, &nervio.tau03))
        rechaza("Malla %d, losa %d: el hormigon %u no tiene tensiones de cortante en la tabla de la norma 3", malla,
                numLosa, (unsigned)indHorm);
    std::vector<lp_item_nervio_t> items;
    const char *motivo = "";
    // LS.ley's block and MA<nnn>.AG go by the absolute mesh, as the
    // reinforcement step writes them.
    const int r = lp_cortante_alineaciones(obra, (uint16_t)(cuentaMallas - 1), (uint16_t)(cuentaMallas - 1),
                                           (uint16_t)(numLosa - 1), &nervio, f64(m + 50), f64(m + 58),
                                           tablas.recub_reti[0] / 100., &items, &motivo);
    if (r == LP_RETICULAR_RECHAZA) rechaza("Malla %d, losa %d: %s", malla, numLosa, motivo);
    if (r == LP_RETICULAR_NO_DISPONIBLE) {
        paso_mensaje(paso, "Malla %d, losa %d: no hay leyes de cortante de sus nervios (LS.ley, MA%03d.AG): "
                           "se deja como estaba", malla, numLosa, malla - 1);
        // Under 'E' the slab is still selected, so it gets its place in the new file without
        // items. Under 'R' it is not touched, and what was copied from the previous file remains.
        if (modo != 'R' && !fpunz_selecciona_losa(n + 1, modo, NULL))
            rechaza("No se puede escribir la losa %d en el fichero de punzonamiento", n);
        return;
    }
    if (!fpunz_selecciona_losa(n + 1, modo, NULL))
        rechaza("No se puede escribir la losa %d en el fichero de punzonamiento", n);
    lp_refuerzos_t refuerzos;
    for (const lp_item_nervio_t &it : items) {
        // The reinforcement takes the position of its first bar, so an item must hold at least
        // one.
        lp_refuerzo_t ref{};
        for (const lp_barra_nervio_t &b : it.barras) ref.barra.push_back({b.x, b.y, b.indDiam});
        ref.separacion = it.separacion;
        ref.x = it.barras.front().x, ref.y = it.barras.front().y;
        // The mark on the first bar speaks for the whole item. It is still written to the file,
        // besides being counted for the closing warning.
        if (it.barras.front().indDiam == LP_INDICE_SIN_ARMADO) {
            sinArmar++;
            paso_aviso(paso, "Error: malla %d, losa %d: nervio que ninguna armadura resiste (punto %.3lf, %.3lf)",
                       malla, numLosa, ref.x, ref.y);
        }
        refuerzos.refuerzo.push_back(ref);
    }
    int numero = 0;
    const BOOL bien = lp_graba_refuerzos(&refuerzos, &numero);
    // Freed before the result is looked at, because rechaza would not come back to do it.
    lp_libera_refuerzos(&refuerzos);
    if (!bien) rechaza("No se puede escribir la losa %d en el fichero de punzonamiento", n);
}

// Handles one slab record by one of three ways: waffle slabs go to reticular, the other slabs to
// be reinforced go through the contour loop, and the rest are skipped. Each way has to consume the
// record in LS.pnz, or the next one would be read from the wrong place.
void Run::losa()
{
    if (am.armar_malla == -1) rechaza("%s: una losa antes de la primera malla (posicion %u)", pnz->ruta, (unsigned)lec.pos);
    // In a mesh to be reinforced the list entry is read before the way is chosen, so skipped slabs
    // also advance the list and both files stay in step.
    lp_armmall_losa_t l{};
    if (am.armar_malla == 1 && !lp_armmall_losa(&am, &l)) rechaza_lista();
    const int norma = Internacional.norma;
    if (am.armar_malla == 1 && l.es_de_la_malla && l.se_arma) {
        if (l.tipo == 'R') {
            lp_losa_t losa;
            // Read with no base bars and a factor of 0 since the contours are not used: the call
            // moves the reader past the record and fills losa, which reticular needs.
            lp_contornos_t *set = lp_lee_losa(&lec, 0., 0, 0, NULL, 1., norma, &losa);
            if (set == nullptr) rechaza("%s", lp_motivo());
            lp_libera_contornos(set);
            const int n = losa.pnz.numLosa;
            lp_graba_losa_saltada_con(n, con);
            reticular(losa, n);
            return;
        }
        if (l.tipo != 'L' && l.tipo != 'A')
            rechaza("Malla %d, losa %d: tipo '%c' de losa a punzonar", cuentaMallas, am.losas_en_contpunz, l.tipo);
        lp_base_t base{};
        const char HoV[2] = {'H', 'V'}, IoS[2] = {'I', 'S'};
        // Here d is the direction, H then V, and hides the member of the same name that holds the
        // effective depth. The face c runs bottom, top, the order canto_util expects.
        for (int d = 0; d < 2; d++)
            for (int c = 0; c < 2; c++) {
                int fi = 0, cada = 0;
                if (!fal_armadura_base('L', HoV[d], IoS[c], am.losas_en_contpunz, &fi, &cada, 'L'))
                    rechaza("Malla %d, losa %d: no se puede leer su armadura base de %s", cuentaMallas,
                            am.losas_en_contpunz, fal_ruta_abierta());
                base.fi[d][c] = (uint16_t)fi, base.cada[d][c] = (uint16_t)cada;
            }
        lp_losa_t losa;
        lp_contornos_t *set = lp_lee_losa(&lec, l.canto, am.tipoMalla, l.tipo, &base,
                                          tablas.punz_primera.distancia, norma, &losa);
        if (set == nullptr) rechaza("Malla %d, losa %d: %s", cuentaMallas, am.losas_en_contpunz, lp_motivo());
        if (losa.contornosQuitados > 0)
            paso_mensaje(paso, "Malla %d, losa %d: %d contornos de huecos y apoyos incoherentes, quitados", cuentaMallas,
                         am.losas_en_contpunz, losa.contornosQuitados);
        // The depth and the band matter only when a support side exists. canto_util has to come
        // before the contours are listed and processed, because it changes the set's band.
        const BOOL conApoyos = !lp_sin_lados_P(set);
        if (conApoyos) canto_util(&losa, base, set);
        lp_graba_contornos_con(set, losa.pnz.numLosa, con);
        // Selected before knowing whether there is anything to punch, so a slab without supports
        // is also present in the file, with no lines. The file counts slabs from 1 and LS.pnz from
        // 0.
        if (!fpunz_selecciona_losa(losa.pnz.numLosa + 1, modo, NULL)) {
            lp_libera_contornos(set);
            rechaza("No se puede escribir la losa %d en el fichero de punzonamiento", losa.pnz.numLosa);
        }
        lp_losa_calculo_t c{};
        c.obra = obra;
        c.numMalla = cuentaMallas;
        c.cuentaMallas = cuentaMallas;
        c.losa = am.losas_en_contpunz;
        c.numLosasCalculo = am.numdelosas_de_calculo;
        c.cimentacion = am.cimentacion;
        c.canto = losa.canto;
        c.pasoSuperficies = tablas.punz_restantes.distancia;
        // The factor from the options goes in just above; this is the distance in metres that
        // canto_util derived from it.
        c.distanciaSuperficies = pasoSuperficies;
        caja_losa(&losa.pnz, &c);
        c.nivelSalida = lc_nivel_salida();
        c.formatoAvance = msg_texto_grupo(26, MODULO_FUENTE, __LINE__);
        c.avance = avance;
        c.datosAvance = paso;
        c.alcanceHuecos = lp_alcance_huecos(norma, losa.canto);
        if (!conApoyos) {   // no column stands in the slab: nothing to punch
            lp_libera_contornos(set);
            return;
        }
        // Lent to Run only while prepara_armado can refuse, so that cierra frees it. It is cleared
        // before the loop, which takes the set over; leaving it would free the set twice on a
        // later refusal.
        setAbierto = set;
        prepara_armado(losa, set);
        setAbierto = nullptr;
        // A copy of the common stage table, so that putting in the checking stage affects this
        // slab alone.
        lp_etapas_t etapas = lp_etapas;
        if (cuadricula != nullptr) {
            etapas.comprueba_y_arma = lp_comprueba_y_arma;
            etapas.datos = &arma;
        }
        const lp_resultado_t r = lp_calcula_contornos(set, &etapas, &c);
        // Released before the result is examined, whatever it was; the pointer inside arma is not
        // valid after this.
        lp_libera_cuadricula(cuadricula);
        cuadricula = nullptr;
        // A cancel ends the step with an empty message, as it is not a fault of the data. cierra
        // is called by hand because this way does not pass through rechaza.
        if (r.codigo == LP_CANCELADO) {
            cierra();
            paso_fracasa_con(paso, PASO_FIN_ERROR, "%s", "");
        }
        if (r.codigo == LP_SIN_APOYOS)
            rechaza("Malla %d, losa %d: la superficie de punzonamiento no tiene apoyos alrededor del punto de "
                    "coordenadas (%lf, %lf)",
                    cuentaMallas, am.losas_en_contpunz, r.x, r.y);
        if (r.codigo == LP_RECHAZADO)
            rechaza("Malla %d, losa %d: %s encuentra un contorno roto en el punto de coordenadas (%lf, %lf)",
                    cuentaMallas, am.losas_en_contpunz, r.etapa, r.x, r.y);
        return;
    }
    // Reached by slabs of a mesh that is not reinforced and by those the list leaves out. The
    // record is still walked over, and a negative number means it could not be read.
    const int n = lp_salta_losa(&lec, norma);
    if (n < 0) rechaza("%s", lp_motivo());
    lp_graba_losa_saltada_con(n, con);
}

void Run::fin()
{
    // The last mesh has no mesh record after it to trigger the check in malla, so the same count
    // is made here.
    if (am.armar_malla == 1) {
        if (!lp_salta_losas_armmall(&am, am.numdelosas - am.numdelosas_de_calculo)) rechaza_lista();
        if (am.numdelosas_de_calculo != am.losas_en_contpunz)
            rechaza("Malla %d: la lista de mallas tiene %d losas de calculo y LS.pnz %d", cuentaMallas,
                    am.numdelosas_de_calculo, am.losas_en_contpunz);
    }
    if (!lc_lee_fin(lista)) rechaza_lista();
    // Slabs are numbered from 0: a header of 10 has to end with slab 9. A file cut short at a
    // record boundary is caught here.
    if (lec.anterior + 1 != lec.cabecera.numLosas)
        rechaza("%s: acaba en la losa %d de las %u de su cabecera", pnz->ruta, lec.anterior, (unsigned)lec.cabecera.numLosas);
}

}   // namespace

// The order matters: the list's head gives the code, the code selects the materials and tables,
// and the headers are compared before the output is opened. A mismatch between files is thus
// refused before any result is written.
int lp_ejecuta(paso_t *paso)
{
    Run r;
    r.paso = paso;
    r.obra = paso_nombre_obra(paso);
    if (r.obra == nullptr) r.rechaza("No hay obra que punzonar");
    lc_abre_mensajes_losas();
    paso_mensaje(paso, "%s", msg_texto_grupo(25, MODULO_FUENTE, __LINE__));
    lc_lee_opciones(paso->argc, paso->argv);
    r.abre_informe();

    // The mesh list's head.
    if (!vdir_existe_fichero(FICH_ARMMALL)) r.rechaza("No existe la lista de mallas %s", FICH_ARMMALL);
    r.lista = lc_fopen(FICH_ARMMALL, "rb", MODULO_FUENTE, __LINE__);
    if (!lp_armmall_inicio(r.lista, &r.am)) r.rechaza_lista();
    // Compared before the materials are read, as they are loaded for the code that the list names.
    if (r.am.norma != Internacional.norma)
        r.rechaza("%s: la norma %u de la lista de mallas no es la de la configuracion (%d)", FICH_ARMMALL,
                  (unsigned)r.am.norma, (int)Internacional.norma);
    dmater_lee_datmater(r.am.norma, 1);
    if (!lp_armmall_tablas(&r.am, &r.tablas)) r.rechaza_lista();
    tabarmlo_lee_opciones(&r.tablas, r.am.norma);

    // The job's slab files.
    r.ali = r.abre_ls("ali");
    r.idx = r.abre_ls("idx");
    r.pnz = r.abre_ls("pnz");
    r.env = r.abre_ls("env");
    r.cua = r.abre_ls("cua");
    if (!lc_lee_datos_losas(r.ali, r.idx, &r.datos)) r.rechaza("%s: cabecera de losas defectuosa", r.ali->ruta);
    r.conDatos = CIERTO;
    unsigned calculadas = 0;
    // The comparison adds 1 for each slab marked 'S'. The total has to match the header of LS.pnz,
    // which holds only calculated slabs.
    for (unsigned i = 0; i < r.datos.numLosas; i++) calculadas += r.datos.seCalculaLosa[i] == 'S';
    if (!lp_inicia_lectura(r.pnz, &r.lec)) r.rechaza("%s", lp_motivo());
    if (r.lec.cabecera.norma != Internacional.norma)
        r.rechaza("%s: calculado con la norma %u y la configuracion dice %d", r.pnz->ruta,
                  (unsigned)r.lec.cabecera.norma, (int)Internacional.norma);
    if (r.lec.cabecera.numLosas != calculadas)
        r.rechaza("%s tiene %u losas de calculo y la cabecera de losas %s %u: son de obras distintas", r.pnz->ruta,
                  (unsigned)r.lec.cabecera.numLosas, r.ali->ruta, calculadas);
    lp_graba_total_con(r.lec.cabecera.numLosas, r.con);
    // Needs am.rearmar from the list and the slab count from the header of LS.pnz, so it cannot
    // move above them.
    r.abre_punzonamiento();

    // The record letter decides: 'M' starts a mesh, 'L' is a slab of the current one and 'F' ends
    // the file. Any other letter means the position was lost, and nothing after it could be
    // trusted.
    for (;;) {
        const char c = lc_lee_pnz_registro(r.pnz, &r.lec.pos);
        if (c == 'F') break;
        if (c == 'M') r.malla();
        else if (c == 'L') r.losa();
        else r.rechaza("%s: registro defectuoso (posicion %u)", r.pnz->ruta, (unsigned)r.lec.pos);
    }
    r.fin();
    if (r.sinArmar > 0)
        paso_cierra_avisos(paso, "%d tramos de punzonamiento sin armadura posible: se dibujan como una linea",
                           r.sinArmar);
    // Closed here and marked so, to keep cierra from closing it a second time.
    fpunz_cierra_fichero();
    r.punzAbierto = FALSO;
    r.cierra();
    msg_fin_textos();
    // Comes last, when the files are already closed; every refusal ends the step before this line,
    // so a failed run is never confirmed.
    paso_confirma(paso);
    return PASO_FIN_BIEN;
}
