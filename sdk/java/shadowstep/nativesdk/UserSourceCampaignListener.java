package shadowstep.nativesdk;

/** Where the user came from, with the campaign. */
public interface UserSourceCampaignListener {
    void onResult(boolean isOrganic, String userSource, String campaignName);
}
