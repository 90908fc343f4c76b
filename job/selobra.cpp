// selobra.cpp - switching jobs, group files and restoring from the jobs
// archive (selobra.h).
//
// Mended: the read error of a damaged record met while a job was read
// (a steel member, say) ended the program; the job is refused instead, as
// a record this program cannot read is, and the job open stays as it was.
#define MODULO_FUENTE "selobra (ENTPIL2)"

#include "selobra.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "acerolam.h"
#include "chkobra.h"
#include "cotas.h"
#include "datmater.h"
#include "dgobrasd.h"
#include "dlginfo.h"
#include "dlgcopia.h"
#include "dlgscrol.h"
#include "entpil.h"
#include "ficobra.h"
#include "fobra.h"
#include "obcmb.h"
#include "obra.h"
#include "obrafich.h"
#include "obramsg.h"
#include "obrapath.h"
#include "tablasob.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkfile.h"
#include "velkstr.h"
#include "velktxt.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkbin.h"
#include "velkspy.h"
#include "descpiez.h"

#include <vector>

static obra_t m_obraNueva;   // a job created from the dialog; nombre NULL until then
static selobra_dialogo_obras_t s_dialogo = NULL;

void selobra_pon_dialogo_obras(selobra_dialogo_obras_t dialogo) { s_dialogo = dialogo; }

// ---------------------------------------------------------------- small services

void selobra_carga_materiales(obra_t *obra)
{
    dmater_lee_datmater(obra->normaHorm, 1);
    dmater_lee_acerocnf(obra->normaAceroConf);
    acerolam_lee(obra->normaAceroLam);
    if (obra->con_estructura) {
        obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        obcmb_rehace_hipotesis(obra);
    }
}

void selobra_graba_si_tiene_nombre(obra_t *obra)
{
    if (obra->nombre != NULL) obra_graba(obra);
}

void selobra_borra_carpetas(const char *path)
{
    for (int tipo : {0, 1, 2}) {   // data, results, temporary
        char *patron = opath_fichero_tipo(path, "*.*", tipo);
        if (patron != NULL) {
            vdir_borra_patron(patron);
            cad_libera(patron);
        }
    }
}

char *selobra_carpeta_obra(const obra_t *obra)
{
    if (obra->nombre == NULL) return cad_duplica("");
    return vdir_componentes_ruta(obra->nombre, 1 | 2);
}

static void muestra_fichero(const char *fichero) { di_DlogEditScrollFich(NULL, NULL, fichero, NULL); }

// ---------------------------------------------------------------- group files

// The two files of group g: the floor plan (data folder) and its drawing
// (temporary folder).
static char *fichero_grupo(const obra_t *obra, uint16_t g, bool pln)
{
    char nombre[16];
    snprintf(nombre, sizeof nombre, pln ? "GR%03u.PLN" : "GR%03u.FUS", (unsigned)g);
    return pln ? opath_fichero_dat(obra->nombre, nombre) : opath_fichero_tmp(obra->nombre, nombre);
}

void selobra_borra_grupo(const obra_t *obra, uint16_t grupo)
{
    for (bool pln : {true, false}) {
        char *f = fichero_grupo(obra, grupo, pln);
        if (vdir_existe_fichero(f)) {
            int borra_pln = vdir_remove(f);
            ASERTO(borra_pln == 0);
        }
        cad_libera(f);
    }
}

static void traslada_grupo(const obra_t *obra, uint16_t desde, uint16_t hasta, bool copiar)
{
    selobra_borra_grupo(obra, hasta);
    for (bool pln : {true, false}) {
        char *org = fichero_grupo(obra, desde, pln), *dst = fichero_grupo(obra, hasta, pln);
        if (vdir_existe_fichero(org)) {
            if (copiar) {
                fich_copia(org, dst);
            } else {
                int renombra_pln = vdir_rename(org, dst);
                ASERTO(renombra_pln == 0);
            }
        }
        cad_libera(org);
        cad_libera(dst);
    }
}

void selobra_mueve_grupo(void *, const obra_t *obra, uint16_t desde, uint16_t hasta)
{
    traslada_grupo(obra, desde, hasta, false);
}

void selobra_copia_grupo(void *, const obra_t *obra, uint16_t desde, uint16_t hasta)
{
    traslada_grupo(obra, desde, hasta, true);
}

void selobra_desplaza_grupos(void *copia, const obra_t *obra, uint16_t g, uint16_t b)
{
    for (uint16_t i = obra->numGrupos; i > g; i--) selobra_mueve_grupo(copia, obra, i, (uint16_t)(i + b));
}

void selobra_cierra_hueco_grupo(void *copia, const obra_t *obra, uint16_t g)
{
    selobra_borra_grupo(obra, g);
    for (uint16_t a = g; a + 1u <= obra->numGrupos; a++) selobra_mueve_grupo(copia, obra, (uint16_t)(a + 1), a);
}

// ---------------------------------------------------------------- the job dialog's callbacks

static int16_t titulo_obra(const char *fichero, int16_t tam, char *titulo)
{
    return obra_es_fichero_obra(fichero, tam > 0 ? (size_t)tam : 0, titulo) ? 1 : 0;
}

// 1: a new job through the general data dialog (ruta holds the folder and
// receives the new job's path); 0: the file-name dialog of a copy, refused
// on the job that is open.
static int16_t nueva_obra(char *ruta, int16_t tam, char *titulo, int16_t *unidad, int16_t nueva)
{
    if (nueva) {
        ASERTO(m_obraNueva.nombre == NULL);
        if (m_obraNueva.nombre != NULL) return 0;
        const entpil_servicios_t *srv = entpil_servicios();
        if (srv->dgdatgen_datos_generales == NULL) {
            di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
            return 0;
        }
        if (!srv->dgdatgen_datos_generales(&m_obraNueva, ruta)) return 0;
        ASERTO_PUNTERO(m_obraNueva.nombre);
        if (m_obraNueva.nombre == NULL) return 0;
        std::string carpeta = ruta;
        if (!carpeta.empty() && carpeta.back() != '\\' && carpeta.back() != '/') carpeta += '\\';
        snprintf(ruta, (size_t)tam, "%s%s", carpeta.c_str(), m_obraNueva.nombre);
        if (titulo != NULL) snprintf(titulo, (size_t)tam, "%s", m_obraNueva.titulo_1 != NULL ? m_obraNueva.titulo_1 : "");
        return 1;
    }
    if (!dfich_DialogoCopia(ruta, tam, titulo, unidad, 0, 1)) return 0;
    return fasoc_es_obra_en_uso(ruta) ? 0 : 1;
}

static int16_t dialogo_obras(const char *ext, char *ruta, char *nombre, int16_t tam, char *titulo)
{
    selobra_dialogo_obras_t d = s_dialogo != NULL ? s_dialogo : dfich_SeleccionaObra;
    return d(ext, ruta, nombre, tam, titulo, fasoc_ficheros_obra, titulo_obra, nueva_obra, -1);
}

// ---------------------------------------------------------------- reading a job

// A job refused while its columns were read holds them as far as the
// reader came: the columns not reached (no reference yet) and, in the one
// being read, the storeys not reached (no span yet) are left out, so that
// the record frees as a whole.
static void recorta_pilares_a_medio_leer(obra_t *o)
{
    for (uint16_t i = 0; o->pilar != NULL && i < o->numPilares; i++) {
        pilar_t *p = &o->pilar[i];
        if (p->ref == NULL || p->planta == NULL) {
            if (p->ref != NULL) cad_libera(p->ref);
            p->ref = NULL;
            if (p->tramos_gpi.tramo != NULL) mem_free(p->tramos_gpi.tramo);
            p->tramos_gpi.tramo = NULL;
            p->tramos_gpi.numTramos = 0;
            o->numPilares = i;
            break;
        }
        for (uint16_t k = 0; k < p->numPlantas; k++)
            if (p->planta[k].tramos.numTramos == 0) {
                if (p->planta[k].pieza != NULL) descpiez_libera(p->planta[k].pieza, NULL);
                p->planta[k].pieza = NULL;
                p->numPlantas = k;
                break;
            }
    }
}

// The end hook while a job is read: a damaged record's read error (already
// reported and logged, naming the file, ending with 4) comes back to
// selobra_lee_obra as a refusal of the job, so that no program ends on a
// job it cannot read and nothing reads on from a half-built record.  The
// same in a test run, where the report ends the program at once.
static void rehusa_lectura(int codigo)
{
    if (codigo != 4) return;
    throw vdef_obra_rehusada_t{NULL};
}

int selobra_lee_obra(obra_t *obra, obra_mostrar_fichero_t mostrar_fichero, selobra_lector_t lector)
{
    if (lector == NULL) lector = obra_lee;
    const BOOL est = obra->con_estructura, cond = obra->con_conductos;
    // The reader deletes the last-job file when it opens the job and writes
    // it again when it closes it: a copy aside gives it back to a refusal.
    const char *u = obra_nombre_fich_ultima_obra(est, cond);
    const std::string ultimo = u != NULL ? u : "";
    const std::string aparte = ultimo.empty() ? "" : ultimo.substr(0, ultimo.size() - 1) + "$";
    const bool habia = !ultimo.empty() && vdir_existe_fichero(ultimo.c_str()) != FALSO;
    if (!aparte.empty() && vdir_existe_fichero(aparte.c_str())) vdir_borra_fichero(aparte.c_str());
    if (habia) fich_copia(ultimo.c_str(), aparte.c_str());
    std::vector<FILE *> abiertos;
    for (int32_t i = 0; i < vio_num_registrados(); i++) abiertos.push_back(vio_fichero_registrado(i));
    const error_gancho_salida_t previo = error_gancho_salida();
    error_registra_gancho_salida(rehusa_lectura);
    bool dicho = false;   // the read error has already said why
    try {
        const BOOL leida = lector(obra, mostrar_fichero);
        error_registra_gancho_salida(previo);
        if (habia) vdir_borra_fichero(aparte.c_str());
        return leida ? SELOBRA_LEIDA : SELOBRA_NO_LEIDA;
    } catch (const vdef_obra_rehusada_t &r) {
        dicho = r.servicio == NULL;
    }
    error_registra_gancho_salida(previo);
    // Refused: the streams the read left open, last first (a close moves
    // the last entry into the place it frees).
    obra_olvida_fichero();
    for (int32_t i = vio_num_registrados() - 1; i >= 0; i--) {
        FILE *f = vio_fichero_registrado(i);
        bool antes = false;
        for (FILE *a : abiertos) antes = antes || a == f;
        if (antes) continue;
        bin_olvida_fichero(f);
        lc_fclose(f);
    }
    recorta_pilares_a_medio_leer(obra);
    obra_libera(obra);
    obra_crea(obra, est, cond);
    if (habia) vdir_rename(aparte.c_str(), ultimo.c_str());
    else if (!ultimo.empty() && vdir_existe_fichero(ultimo.c_str())) vdir_borra_fichero(ultimo.c_str());
    if (!dicho) di_DlogInfo("%s", SELOBRA_NO_DISPONIBLE);
    return SELOBRA_REHUSADA;
}

// Reads the main job file named ruta into a fresh record of the kind.
static BOOL lee_obra(obra_t *obra, const char *ruta, BOOL est, BOOL cond)
{
    obra_crea(obra, est, cond);
    obra->nombre = cad_duplica(ruta);
    const int leida = selobra_lee_obra(obra, muestra_fichero, NULL);
    if (leida == SELOBRA_REHUSADA) return FALSO;   // said; the record an empty job again
    if (leida != SELOBRA_LEIDA) {
        // Nothing was read: the record is an empty job again, without a
        // name or the titles the reader may have set.
        cad_libera(obra->nombre);
        obra->nombre = NULL;
        if (obra->titulo_1 != NULL) cad_libera(obra->titulo_1);
        if (obra->titulo_2 != NULL) cad_libera(obra->titulo_2);
        obra->titulo_1 = obra->titulo_2 = NULL;
        return FALSO;
    }
    obra_compara_tablas(obra);
    return CIERTO;
}

// ---------------------------------------------------------------- the switch

BOOL selobra_cambia_obra(obra_t *obra)
{
    // 1, 2
    obra_comprueba_antes_de_calcular(obra, 3, NULL);
    const BOOL est = obra->con_estructura, cond = obra->con_conductos;
    fasoc_pon_obra_en_uso(obra->nombre, est, cond);
    std::string anterior = obra->nombre != NULL ? obra->nombre : "";

    // 3, 4
    obra_crea(&m_obraNueva, est, cond);
    char carpeta[VELK_MAX_PATH] = "", nombre[256] = "", titulo[256] = "";
    obra_directorio_defecto(carpeta, sizeof carpeta);
    int16_t r = dialogo_obras(obra_extension_fichero(est, cond), carpeta, nombre, (int16_t)sizeof titulo, titulo);
    const bool nueva = m_obraNueva.nombre != NULL && r == DFICH_NUEVA;

    char ruta[VELK_MAX_PATH] = "";
    bool cancelada = r != DFICH_ABIERTA && r != DFICH_NUEVA;
    if (!cancelada && !obra_nombre_fichero(carpeta, nombre, est, cond, ruta, sizeof ruta)) cancelada = true;
    // A new job over an existing main file would empty that job's folders:
    // only when the user says so.
    if (!cancelada && nueva && vdir_existe_fichero(ruta) && !di_DlogSiNoEntorno("#664#", ruta)) cancelada = true;
    // 5
    if (cancelada) {
        obra_libera(&m_obraNueva);
        memset(&m_obraNueva, 0, sizeof m_obraNueva);
        selobra_carga_materiales(obra);
        return FALSO;
    }

    // A job this program refuses is found before the open one is saved and
    // freed: read once on a record of its own.
    if (!nueva) {
        obra_t prueba;
        obra_crea(&prueba, est, cond);
        prueba.nombre = cad_duplica(ruta);
        const int leida = selobra_lee_obra(&prueba, NULL, NULL);
        obra_libera(&prueba);
        if (leida == SELOBRA_REHUSADA) {
            obra_libera(&m_obraNueva);
            memset(&m_obraNueva, 0, sizeof m_obraNueva);
            selobra_carga_materiales(obra);
            return FALSO;
        }
    }

    // 6.1, 6.2
    selobra_carga_materiales(obra);
    selobra_graba_si_tiene_nombre(obra);
    obra_libera(obra);
    selobra_carga_materiales(&m_obraNueva);

    if (nueva) {   // 6.3
        *obra = m_obraNueva;
        cota_reenlaza_geo_app(obra->puntos, obra);
        memset(&m_obraNueva, 0, sizeof m_obraNueva);
        cad_libera(obra->nombre);
        obra->nombre = cad_duplica(ruta);
        selobra_borra_carpetas(obra->nombre);
        return CIERTO;
    }

    // 6.4
    obra_libera(&m_obraNueva);
    memset(&m_obraNueva, 0, sizeof m_obraNueva);
    if (lee_obra(obra, ruta, est, cond)) return CIERTO;
    // The chosen job could not be read: say so and go back to the job that
    // was open.
    di_DlogErrorEntorno("#235#", 0, ruta);
    obra_libera(obra);
    if (!anterior.empty() && lee_obra(obra, anterior.c_str(), est, cond)) {
        selobra_carga_materiales(obra);
        return FALSO;
    }
    if (!anterior.empty()) obra_libera(obra);
    obra_crea(obra, est, cond);
    selobra_carga_materiales(obra);
    return FALSO;
}

// ---------------------------------------------------------------- restoring from the archive

// The source of a restore: drive, folder and name of a file of job N on the
// disk in the drive.
static std::string fuente(const char *unidad, BOOL disquete, const std::string &nombre)
{
    return std::string(unidad != NULL ? unidad : "") + (disquete ? "\\" : "\\usr\\VELK\\BRALDEN\\") + nombre;
}

// Copies origen, when it exists, to destino (a new string, freed here).
static bool copia_si_existe(const std::string &origen, char *destino)
{
    bool hay = vdir_existe_fichero(origen.c_str()) != FALSO;
    if (hay) fich_copia(origen.c_str(), destino);
    cad_libera(destino);
    return hay;
}

// One list of floor-type names of the list file: each name made a valid
// file name and its file of carpeta copied into the job's data folder under
// that name.  A name whose file is missing is warned about.
static void copia_tipos_planta(const obra_t *obra, FILE *f, const char *carpeta, const char *ext)
{
    uint16_t n = txt_lee_ushort_ln(f);
    for (uint16_t i = 0; i < n; i++) {
        char linea[256] = "";
        if (!txt_lee_linea(f, linea, sizeof linea)) break;
        linea[8] = '\0';
        cad_quita_blancos_finales(linea);
        char valido[9];
        vdir_normaliza_nombre(linea, valido, (int)strlen(linea));
        // The valid name has no separator, drive or point left: the copy
        // stays in the job's data folder whatever the list file holds.
        std::string org = std::string(carpeta) + "\\" + valido + "." + ext;
        if (!vdir_existe_fichero(org.c_str()) && dgobrasd_nombre_seguro(linea))
            org = std::string(carpeta) + "\\" + linea + "." + ext;
        std::string dst = std::string(valido) + "." + ext;
        if (!copia_si_existe(org, opath_fichero_dat(obra->nombre, dst.c_str()))) {
            obramsg_activa_catalogo();
            di_DlogError("#1601#", 0, linea);
            obramsg_restaura_catalogo();
        }
    }
}

// The files of the disk in the drive: job data, floor files of every group
// and the floor-type files.
static void copia_disco(const obra_t *obra, const std::string &N, const char *unidad, BOOL disquete)
{
    const std::string M = N.substr(0, 6);
    copia_si_existe(fuente(unidad, disquete, N + ".OBR"), opath_fichero_dat(obra->nombre, "DATOS.OBR"));
    copia_si_existe(fuente(unidad, disquete, N + ".LPL"), opath_fichero_dat(obra->nombre, "LPL.LPL"));
    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        char base[16], pln[16], fus[16];
        snprintf(base, sizeof base, "%s%02u", M.c_str(), (unsigned)g);
        snprintf(pln, sizeof pln, "GR%03u.PLN", (unsigned)g);
        snprintf(fus, sizeof fus, "GR%03u.FUS", (unsigned)g);
        if (copia_si_existe(fuente(unidad, disquete, std::string(base) + ".PLN"), opath_fichero_dat(obra->nombre, pln)))
            copia_si_existe(fuente(unidad, disquete, std::string(base) + ".FUS"), opath_fichero_tmp(obra->nombre, fus));
    }
    const std::string ltf = fuente(unidad, disquete, M + ".LTF");
    if (!vdir_existe_fichero(ltf.c_str())) return;
    FILE *f = lc_fopen(ltf.c_str(), "rt", MODULO_FUENTE, __LINE__);
    uint16_t c0 = txt_lee_ushort_ln(f);
    copia_tipos_planta(obra, f, "\\usr\\VELK\\BRALDEN", "TFO");
    if (c0 > 0) copia_tipos_planta(obra, f, "\\usr\\VELK\\RETICULA\\DATOS", "CAS");
    lc_fclose(f);
}

// The list file of disk n of job N, and whether it asks for the next disk.
static std::string fichero_lista(const std::string &N, const char *unidad, int n)
{
    char d[8];
    snprintf(d, sizeof d, "%02d", n);
    return std::string(unidad != NULL ? unidad : "") + "\\" + N.substr(0, 6) + d + ".LIS";
}
static bool pide_otro_disco(const std::string &lista)
{
    if (!vdir_existe_fichero(lista.c_str())) return false;
    FILE *f = lc_fopen(lista.c_str(), "rt", MODULO_FUENTE, __LINE__);
    char linea[256];
    bool cambio = false;
    while (!cambio && txt_lee_linea(f, linea, sizeof linea)) {
        cad_quita_blancos_finales(linea);
        if (strcmp(linea, "_cambio_") == 0) cambio = true;
    }
    lc_fclose(f);
    return cambio;
}

BOOL selobra_importa_de_archivo(obra_t *obra, const char *nombre, BOOL modo, const char *unidad, BOOL disquete)
{
    ASERTO_TEXTO(nombre != NULL && strlen(nombre) == 8, "strlen(nombreBase) == 8");
    if (nombre == NULL || strlen(nombre) != 8 || !dgobrasd_nombre_seguro(nombre)) return FALSO;
    ASERTO_TEXTO(obra->nombre == NULL, "obra->nombre == NULL");
    if (obra->nombre != NULL) cad_libera(obra->nombre);
    const std::string N = nombre;

    // 4: the records from the archive, then the job's own path and folders.
    obra->nombre = cad_duplica(nombre);
    const entpil_servicios_t *s = entpil_servicios();
    if (s->sdq_importa_obra_antigua == NULL) di_DlogInfo("%s", "Opci\xA2n no disponible en esta versi\xA2n");
    char *archivo = dgobrasd_ruta_archivo(unidad, disquete);
    const BOOL importada = s->sdq_importa_obra_antigua != NULL && s->sdq_importa_obra_antigua(obra, modo, archivo);
    cad_libera(archivo);
    if (!importada) {
        // nothing of the old job stays: the record as the caller made it
        // (a record the import left half made may have no title yet, which
        // the free of a named job asks for)
        const BOOL est = obra->con_estructura, cond = obra->con_conductos;
        if (obra->titulo_1 == NULL) obra->titulo_1 = cad_duplica("");
        obra_libera(obra);
        obra_crea(obra, est, cond);
        return FALSO;
    }
    char ruta[VELK_MAX_PATH];
    obra_nombre_fichero(NULL, N.c_str(), obra->con_estructura, obra->con_conductos, ruta, sizeof ruta);
    cad_libera(obra->nombre);
    obra->nombre = cad_duplica(ruta);
    selobra_borra_carpetas(obra->nombre);

    // 5 to 7: the files, disk by disk.
    copia_disco(obra, N, unidad, disquete);
    for (int n = 1; disquete && pide_otro_disco(fichero_lista(N, unidad, n)); n++) {
        ASERTO(n + 1 <= 99);
        if (n + 1 > 99) break;
        const std::string siguiente = fichero_lista(N, unidad, n + 1);
        bool cancelado = false;
        while (!cancelado && !vdir_existe_fichero(siguiente.c_str())) {
            obramsg_activa_catalogo();
            char *titulo = obramsg_texto("#1696#");
            const char *botones[2] = {di_TextoContinuar(Internacional.idioma), di_TextoCancelar(Internacional.idioma)};
            int16_t r = di_DlogBotones(titulo, 2, "#1695#", 2, botones, FALSO, n + 1, nombre);
            msg_libera(titulo);
            obramsg_restaura_catalogo();
            if (r != 0) cancelado = true;
        }
        if (cancelado) break;
        copia_disco(obra, N, unidad, disquete);
    }
    return CIERTO;
}

BOOL selobra_recupera_obra(obra_t *obra)
{
    ASERTO_TEXTO(obra->con_estructura, "obra->con_estructura");
    const BOOL est = obra->con_estructura, cond = obra->con_conductos;
    std::string nombre;
    std::string unidad;
    BOOL disquete = FALSO;
    for (;;) {
        obra_comprueba_antes_de_calcular(obra, 3, NULL);
        const char *elegido = dgobrasd_dialogo();
        if (elegido == NULL) return FALSO;
        nombre = elegido;
        unidad = dgobrasd_unidad();
        disquete = dgobrasd_es_disquete();
        char ruta[VELK_MAX_PATH];
        if (!obra_nombre_fichero(NULL, nombre.c_str(), est, cond, ruta, sizeof ruta)) return FALSO;
        if (!vdir_existe_fichero(ruta) || di_DlogSiNoEntorno("#664#", ruta)) break;
    }
    const std::string anterior = obra->nombre != NULL ? obra->nombre : "";
    selobra_graba_si_tiene_nombre(obra);
    obra_libera(obra);
    obra_crea(obra, est, cond);
    if (selobra_importa_de_archivo(obra, nombre.c_str(), FALSO, unidad.c_str(), disquete)) return CIERTO;
    // Not brought over (said): the job that was open, as it was saved, read
    // into the record once the empty job the import left is freed.
    if (!anterior.empty()) {
        obra_libera(obra);
        if (lee_obra(obra, anterior.c_str(), est, cond)) selobra_carga_materiales(obra);
    }
    return FALSO;
}
